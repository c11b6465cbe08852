/*
 * Turns the raw strings of a row into its kind, speaker, picture and words. Nothing is kept
 * between calls, so a changed player name shows in the next line.
 */
#include "progression/dialogue/dialogue_line.h"

#include "decor/tables/client_room_data.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "engine/text/markup.h"
#include "frame/save/save_manager.h"
#include "services/localisation/translation.h"

namespace tilenook::DialogueLine {
namespace {

constexpr std::string_view kChatMark = "@<<";
constexpr std::string_view kPlayerMark = "[PLAYER]";

}  // namespace

bool IsConversation(const DialogueDataRow& line) { return line.mode == "Dialog"; }
bool IsChat(const DialogueDataRow& line) {
  // Looks at the fallback text, not the translation, so a translator who drops the mark does not
  // change the kind of line.
  return IsConversation(line) && ContainsText(line.text, kChatMark);
}

std::string SpeakerId(const DialogueDataRow& line) {
  return line.char1.empty() ? std::string(kNobody) : line.char1;
}

std::string SpeakerName(const DialogueDataRow& line) {
  return Utilities::GetTranslationText(line.charName, line.charName);
}

SpriteRef Portrait(const DialogueDataRow& line) {
  std::string key = ToLower(SpeakerId(line));
  // "Cat" with the expression "Happy" gives "cat_happy_pose"; without an expression the key is
  // just "cat".
  if (!line.char1Exp.empty()) key += "_" + ToLower(line.char1Exp) + "_pose";
  const SpriteRef downloaded = ClientRoomData::Instance().FindClientSprite(key);
  return downloaded ? downloaded : Resources::FindSprite("AllScene/Character/" + key);
}

std::string Words(const DialogueDataRow& line) {
  std::string words = Utilities::GetTranslationText(line.textKey, line.text);
  words = ReplaceAll(ReplaceAll(words, kChatMark, ""), "(player_name)", kPlayerMark);
  // The name goes in last, so a mark inside it is not stripped, and as a literal, so markup in it
  // shows as plain text.
  return ReplaceAll(words, kPlayerMark, Markup::Literal(SaveManager::publicData().playerName));
}

}  // namespace tilenook::DialogueLine
