#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "progression/dialogue/dialogue_data.h"

// What a row of the line table means on screen.
namespace tilenook::DialogueLine {

inline constexpr std::string_view kNobody = "None";

bool IsConversation(const DialogueDataRow& line);
bool IsChat(const DialogueDataRow& line);

std::string SpeakerId(const DialogueDataRow& line);
std::string SpeakerName(const DialogueDataRow& line);
// From a downloaded room's pictures, or else the shipped ones. Null when there is none.
SpriteRef Portrait(const DialogueDataRow& line);
// Translated, with the player's name filled in.
std::string Words(const DialogueDataRow& line);

}  // namespace tilenook::DialogueLine
