/*
 * Shows a dialogue as a phone on which messages stack downwards. Build ends with Reset, which
 * leaves the phone hidden and folded to zero width; Show unfolds it when it opens and adds a
 * balloon for each line that has a speaker. The running messagesHeight gives both the place of the
 * next message and the distance to scroll.
 */
#include "progression/dialogue/chat_view.h"

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/effects.h"
#include "engine/widgets/mask.h"
#include "progression/dialogue/dialogue_line.h"
#include "progression/dialogue/dialogue_look.h"

namespace tilenook {
namespace {

using DialogueLook::AddPlate;
using DialogueLook::Own;

// The phone is the designer's, so her messages are the ones on the right.
constexpr std::string_view kDesignerId = "reraz";

const Vec2 kPhoneSize{740, 1020};
const Vec2 kScreenSize{640, 770};
constexpr float kAvatarSize = 104;
constexpr float kWordsWidth = 410;
constexpr float kLineHeight = 44;
constexpr float kBalloonPadding = 76;
constexpr float kMessageGap = 8;

// The face of the portrait, in a round frame.
void AddAvatar(Node& message, const DialogueDataRow& line, Vec2 at) {
  // The frame's mask cuts the face to the disc, so the face has to be a child of the frame.
  Node& frame = AddPlate(message, "Avatar", {at, Vec2(kAvatarSize), Anchor::kTop}, "avatar_disc").GetNode();
  frame.Add<Mask>();
  Image& face = Kit::AddPicture(frame, "Face", {{0, -28}, DialogueLook::kPortraitSize * 0.27f}, "");
  DialogueLook::SetPortrait(face, DialogueLine::Portrait(line));
  face.GetNode().SetLocalScale({line.flipCharacter ? -1 : 1, 1});
}

}  // namespace

void ChatView::Build() {
  GetNode().Add<ScreenBlur>();
  Kit::AddLayer(GetNode(), "Shade").Add<Image>(Palette::kNight.WithAlpha(0.35f)).tapTarget = false;
  phone = AddPlate(GetNode(), "Phone", {{0, 32}, kPhoneSize}, "phone").GetNode();
  Kit::AddLabel(*phone, "Title", {{0, 388}, {480, 64}}, Style::kTitle.Sized(42), {"chat_title", "Messages"});
  Node& screen = Kit::AddGroup(*phone, "Screen", {{0, -46}, kScreenSize});
  screen.Add<RectMask>();
  chatContainer = Kit::AddGroup(screen, "Messages", {{}, {}, Anchor::kTop});
  tapToContinueText = DialogueLook::AddTapToContinue(GetNode());
  Reset();
}

void ChatView::Show(const DialogueDataRow& line) {
  if (!GetNode().IsActive()) {
    GetNode().SetActive(true);
    Audio::PlaySound("Sounds/SFX/button_click");
    DialogueLook::Blink(*tapToContinueText);
    Own(TweenScaleX(*phone, 1, DialogueLook::kOpenSeconds)).SetEase(Ease::OutQuart);
  }
  // A line without a speaker still opens the phone, but leaves the stack as it is.
  if (!line.char1.empty()) AddMessage(line);
}

void ChatView::AddMessage(const DialogueDataRow& line) {
  // A part of the id is enough, in either case: "Reraz_2" would count as her own too.
  const bool isOwn = ContainsText(ToLower(line.char1), kDesignerId);
  Audio::PlaySound(isOwn ? "Sounds/SFX/phone_send" : "Sounds/SFX/phone_message");
  const float side = isOwn ? 1 : -1;
  // The first message starts at -16. After a balloon 164 high the total is 172, so the next one
  // starts at -188, 8 below the end of the last.
  Node& message = Kit::AddGroup(*chatContainer, isOwn ? "Right Message" : "Left Message",
                                {{0, -messagesHeight - 2 * kMessageGap}, {}});
  AddAvatar(message, line, {side * 256, -kAvatarSize / 2});

  Image& balloon = AddPlate(message, "Balloon", {}, isOwn ? "chat_own" : "chat_other");
  Node& body = balloon.GetNode();
  Label& words =
      Kit::AddLabel(body, "Words", {{0, 14}, {kWordsWidth, kScreenSize.y}}, Style::kBody.Sized(34).Left());
  // The text goes in before the height is worked out, because LineCount depends on it. Two lines
  // give 2 * 44 + 76 = 164.
  words.Show(DialogueLine::Words(line));
  const float height = static_cast<float>(words.LineCount()) * kLineHeight + kBalloonPadding;
  words.GetRect().SetSize({kWordsWidth, height});
  // On the right the balloon spans x from -282 to 198 and the avatar from 204 to 308, so they stay
  // clear of each other; the left is the mirror image.
  balloon.GetRect().SetSize({kWordsWidth + 70, height}).SetAnchoredPosition({-side * 42, -height / 2});
  Kit::AddLabel(body, "Time", {{-92, 36}, {120, 34}, Anchor::kBottomRight}, Style::kCaption.Sized(24).Right())
      .Show(WallClock::LocalNow().Format("HH:mm"));

  message.SetLocalScale(0.8f);
  Own(TweenScale(message, 1, 0.25f)).SetEase(Ease::OutBack);
  messagesHeight += height + kMessageGap;
  ScrollToNewest();
}

void ChatView::ScrollToNewest() {
  // A stack of 900 moves the list up by 900 + 16 - 770 = 146. While everything fits, the offset
  // stays 0.
  const float overflow = std::max(0.0f, messagesHeight + 2 * kMessageGap - kScreenSize.y);
  // When messages come quickly, the earlier scroll may still be running and would pull the list
  // towards its old target.
  KillTweens(chatContainer);
  Own(TweenAnchoredMoveY(*chatContainer, overflow, 0.25f));
}

void ChatView::Hide() {
  // Blink loops without end, so its tween has to be stopped by hand.
  KillTweens(tapToContinueText);
  GetNode().SetActive(false);
}

void ChatView::SlideAway() {
  KillTweens(phone);
  // The node stays active at zero width until Hide or Reset switches it off.
  Own(TweenScaleX(*phone, 0, DialogueLook::kCloseSeconds));
}

void ChatView::Reset() {
  Hide();
  KillTweens(phone);
  phone->SetLocalScale({0, 1});
  // Walks a copy of the child list, since destroying a message changes the list itself.
  for (Node* message : std::vector(chatContainer->Children())) message->DestroyNow();
  chatContainer->GetRect().SetAnchoredPosition({});
  messagesHeight = 0;
}

}  // namespace tilenook
