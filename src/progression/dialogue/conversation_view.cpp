/*
 * Plays a conversation with two portraits and one bubble that they share. Each side remembers its
 * holder in characterId; Show asks SideFor for the speaker's side, lets it enter if it has not yet
 * done so, then updates the tint, name and tail of both. Build must run first, as the other
 * methods use its nodes, and Reset frees the sides between dialogues.
 */
#include "progression/dialogue/conversation_view.h"

#include "progression/dialogue/dialogue_look.h"

namespace tilenook {
namespace {

using DialogueLine::kNobody;
using DialogueLook::Own;

constexpr Color kSilentTint = Color::Hex(0x787878);
// In a side's own space, where the screen's edge is to the left.
const Vec2 kPortraitRest{-700, DialogueLook::kPortraitSize.y / 2 - 6};
const Vec2 kBubbleRest{0, 222};
const Vec2 kBubbleSize{880, 270};
constexpr float kEntranceDistance = 420;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kExitDistance = 1000;  // clear of the widest screen
constexpr float kBubbleDrop = 500;
constexpr float kExitSeconds = 0.65f;

}  // namespace

void ConversationView::Build() {
  bubble = Kit::AddGroup(GetNode(), "Conversation Bubble", {kBubbleRest, kBubbleSize, Anchor::kBottom});
  DialogueLook::AddPlate(*bubble, "Paper", {{}, kBubbleSize}, "speech_bubble");
  words = Kit::AddLabel(*bubble, "Words", {{0, -2}, kBubbleSize - Vec2{120, 96}}, Style::kBody.Sized(42));
  BuildSide(sides[0], "Left", 1);
  BuildSide(sides[1], "Right", -1);
  // BuildSide hangs the tails and names on the bubble, so the bubble is made first. The stages
  // added after it would then cover it, unless it is moved to the end.
  bubble->SetAsLastSibling();
  tapToContinueText = DialogueLook::AddTapToContinue(GetNode());
  GetNode().SetActive(false);
}

// The right side is the left one seen in a mirror, so that both characters look inwards.
void ConversationView::BuildSide(Side& side, const std::string& name, float direction) {
  Node& stage = Kit::AddGroup(GetNode(), name + " Side", {{}, {}, Anchor::kBottom});
  // Mirrors all that stands on the stage: the right portrait also rests at -700 in its own space,
  // which shows as 700. Enter and SlideAway can therefore use the same numbers for both sides.
  stage.SetLocalScale({direction, 1});
  side.portrait =
      Kit::AddPicture(stage, name + " Character", {kPortraitRest, DialogueLook::kPortraitSize}, "");

  // The bubble is not mirrored, so the direction is worked in by hand. On the left the edge is
  // -440, the tail -448 and the name tag -250; on the right they are 440, 448 and 250.
  const float edge = -direction * kBubbleSize.x / 2;
  side.tail =
      DialogueLook::AddPlate(*bubble, name + " Tail", {{edge - direction * 8, 40}, {72, 84}}, "speech_tail")
          .GetNode();
  side.tail->SetLocalScale({direction, 1});
  const Place tag{{edge + direction * 190, kBubbleSize.y / 2 - 10}, {270, 84}};
  side.name =
      DialogueLook::AddNameTag(*bubble, name + " Name", tag, direction > 0 ? "name_coral" : "name_teal");
}

void ConversationView::Show(const DialogueDataRow& line, std::string_view previousSpeaker) {
  GetNode().SetActive(true);
  tapToContinueText->GetNode().SetActive(true);
  DialogueLook::Blink(*tapToContinueText);

  const std::string speaker = DialogueLine::SpeakerId(line);
  // When nobody speaks, no side is chosen: names and tails are hidden below, and the portraits
  // keep the tint they had.
  Side* speaking = speaker == kNobody ? nullptr : &SideFor(speaker, previousSpeaker);
  if (speaking) {
    speaking->characterId = speaker;
    DialogueLook::SetPortrait(*speaking->portrait, DialogueLine::Portrait(line));
    speaking->name->Show(DialogueLine::SpeakerName(line));
    // A side slides in once until Reset. A newcomer who takes over a side already in use appears
    // in place.
    if (!speaking->hasEntered) Enter(*speaking, line.flipCharacter);
  }
  for (Side& side : sides) {
    if (speaking) side.portrait->color = &side == speaking ? Color::White() : kSilentTint;
    side.portrait->GetNode().SetActive(side.characterId != kNobody);
    side.name->GetNode().Parent()->SetActive(&side == speaking);
    side.tail->SetActive(&side == speaking);
  }

  const std::string text = DialogueLine::Words(line);
  bubble->SetActive(!text.empty());
  words->Show(text);
  // An earlier SlideAway may have left the bubble lowered or still sinking, so its tweens end and
  // its place is restored before it pops up from 0.94.
  KillTweens(bubble);
  bubble->GetRect().SetAnchoredPosition(kBubbleRest);
  bubble->SetLocalScale(0.94f);
  Own(TweenScale(*bubble, 1, 0.2f)).SetEase(Ease::OutBack);
}

// A newcomer takes a free side, or else that of whoever did not speak last.
ConversationView::Side& ConversationView::SideFor(std::string_view speaker,
                                                  std::string_view previousSpeaker) {
  // With Cat on the left and Dog on the right, a line by Fox goes to the left if Dog spoke last,
  // and to the right if Cat did. A free right side is filled before anyone is replaced, and a
  // returning speaker keeps their side.
  auto& [left, right] = sides;
  if (left.characterId == kNobody || left.characterId == speaker) return left;
  const bool rightIsTaken = right.characterId != kNobody && right.characterId != speaker;
  return rightIsTaken && previousSpeaker != left.characterId ? left : right;
}

void ConversationView::Enter(Side& side, bool flipped) {
  side.hasEntered = true;
  Node& portrait = side.portrait->GetNode();
  KillTweens(portrait);
  // This flip comes on top of the stage's own mirroring, so a flipped character on the right is
  // seen as drawn.
  portrait.SetLocalScale({flipped ? -1 : 1, 1});
  // Starts at -1120 and moves to -700, inwards on either side because of the mirrored stage.
  portrait.GetRect().SetAnchoredPosition(kPortraitRest - Vec2{kEntranceDistance, 0});
  Own(TweenAnchoredMove(portrait, kPortraitRest, kEntranceSeconds));
}

void ConversationView::Hide() { GetNode().SetActive(false); }

void ConversationView::SlideAway() {
  tapToContinueText->GetNode().SetActive(false);
  for (const Side& side : sides) {
    Node& portrait = side.portrait->GetNode();
    KillTweens(portrait);
    Own(TweenAnchoredMoveX(portrait, kPortraitRest.x - kExitDistance, kExitSeconds)).SetEase(Ease::InQuad);
  }
  Own(TweenAnchoredMoveY(*bubble, kBubbleRest.y - kBubbleDrop, kExitSeconds));
}

void ConversationView::Reset() {
  Hide();
  KillTweens(tapToContinueText);
  for (Side& side : sides) {
    // The portraits' positions need no reset: with hasEntered cleared, the next speaker on this
    // side goes through Enter, which sets them.
    side.characterId = kNobody;
    side.hasEntered = false;
    side.portrait->sprite = nullptr;
  }
}

}  // namespace tilenook
