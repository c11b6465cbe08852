/*
 * Builds the tutorial card, fills it from a dialogue line and finds it a place on the screen. Show
 * sets the contents and starts the pop-in but only notes the wanted position; the card moves when
 * KeepClearOf is next given the rectangles to leave uncovered. Build must therefore come first,
 * then Show, then KeepClearOf, which can be called repeatedly because it returns early while
 * nothing has changed.
 */
#include "progression/dialogue/tutorial_view.h"

#include "frame/utilities/geometry.h"
#include "progression/dialogue/dialogue_line.h"
#include "progression/dialogue/dialogue_look.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

const Vec2 kCardSize{440, 680};
const Vec2 kBubbleSize{440, 360};
constexpr float kPortraitScale = 0.56f;
constexpr float kSkipButtonRoom = 130;
constexpr float kSearchStep = 20;
// A square unit of covered target is as bad as standing this far from the wanted place.
constexpr float kCoverCost = 0.5f;

float CoveredArea(const Rect& card, const std::vector<Rect>& targets) {
  float area = 0;
  for (const Rect& target : targets) {
    if (!card.Overlaps(target)) continue;
    const Rect covered = card.Intersection(target);
    // Targets that overlap one another are added separately, so the part they share weighs more.
    area += covered.Width() * covered.Height();
  }
  return area;
}

// `room` is where the card's centre may be.
Vec2 ClearestPlace(Vec2 wanted, const Rect& room, const std::vector<Rect>& targets) {
  // Covering a 20 by 20 patch costs 400 * 0.5 = 200, as much as moving 200 units away.
  const auto cost = [&](Vec2 place) {
    return CoveredArea(Rect::Around(place, kCardSize), targets) * kCoverCost + glm::distance(place, wanted);
  };
  Vec2 best = glm::clamp(wanted, room.min, room.max);
  if (CoveredArea(Rect::Around(best, kCardSize), targets) == 0) return best;

  float bestCost = cost(best);
  // Rounding up adds a last row and column that the min below pulls back to the far edge: a room
  // 50 wide is tried at 0, 20, 40 and 50.
  const glm::ivec2 steps = glm::ceil(room.Size() / kSearchStep);
  for (int row = 0; row <= steps.y; ++row) {
    for (int column = 0; column <= steps.x; ++column) {
      const Vec2 place = glm::min(room.min + Vec2(column, row) * kSearchStep, room.max);
      // On a tie the earlier place stays, starting with the clamped wanted one.
      if (const float placeCost = cost(place); placeCost < bestCost) {
        best = place;
        bestCost = placeCost;
      }
    }
  }
  return best;
}

}  // namespace

void TutorialView::Build() {
  card = Kit::AddGroup(GetNode(), "Tutorial Card", {{}, kCardSize});
  const Vec2 portraitSize = DialogueLook::kPortraitSize * kPortraitScale;
  portrait = Kit::AddPicture(*card, "Character", {{0, -portraitSize.y / 2}, portraitSize, Anchor::kTop}, "");
  bubble = DialogueLook::AddPlate(*card, "Tutorial Bubble",
                                  {{0, kBubbleSize.y / 2}, kBubbleSize, Anchor::kBottom}, "speech_bubble")
               .GetNode();
  name = DialogueLook::AddNameTag(*bubble, "Name Tag", {{-105, -12}, {180, 76}, Anchor::kTop}, "name_coral");
  words = Kit::AddLabel(*bubble, "Words", {{0, 2}, kBubbleSize - Vec2{76, 116}}, Style::kBody.Sized(40));
  nextButton =
      Kit::AddRoundButton(*bubble, "next", {{-58, 22}, {88, 88}, Anchor::kBottomRight}, Tone::Green, "right")
          .GetNode();
  Hide();
}

void TutorialView::Show(const DialogueDataRow& line) {
  GetNode().SetActive(true);
  DialogueLook::SetPortrait(*portrait, DialogueLine::Portrait(line));
  // The parent is the tag itself, so a line without a speaker leaves no empty plate.
  name->GetNode().Parent()->SetActive(!line.char1.empty());
  name->Show(DialogueLine::SpeakerName(line));
  const std::string text = DialogueLine::Words(line);
  // The name tag and the next button are children of the bubble and disappear with it.
  bubble->SetActive(!text.empty());
  words->Show(text);

  // What is read is mirrored back.
  const Vec2 facing{line.flipDisplay ? -1 : 1, 1};
  // A flipped card has x scale -1; giving these the same -1 makes 1 again, so they read normally.
  for (Node* node : {&name->GetNode(), &words->GetNode(), &*nextButton}) node->SetLocalScale(facing);
  // A pop-in still running from the line before would go on changing the scale set here.
  KillTweens(card);
  card->SetLocalScale(facing * 0.85f);
  DialogueLook::Own(TweenScale(*card, facing, 0.25f)).SetEase(Ease::OutBack);

  wantedPosition = Utilities::ToVector2(line.position);
  // An empty list never equals a situation, which holds at least the screen, so the next
  // KeepClearOf places the card even if the targets are the same.
  placedAround.clear();
}

void TutorialView::KeepClearOf(const std::vector<Rect>& targets) {
  const Affine toLocal = GetNode().ToWorld().Inverse();
  const Rect screen = GetNode().GetRect().LocalRect();
  std::vector<Rect> obstacles;
  for (const Rect& target : targets) obstacles.push_back(toLocal.Bounds(target));

  std::vector<Rect> situation = obstacles;
  situation.push_back(screen);
  if (situation == placedAround) return;
  placedAround = std::move(situation);

  const Rect room{screen.min + kCardSize / 2.0f + Vec2{0, 24},
                  screen.max - kCardSize / 2.0f - Vec2{0, kSkipButtonRoom}};
  card->GetRect().SetAnchoredPosition(ClearestPlace(wantedPosition, room, obstacles));
}

}  // namespace tilenook
