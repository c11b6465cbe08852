/*
 * Draws Monday's quest as a tall ladder of cushions in a bar at the right edge, with a marker at
 * the player's step. Build creates everything out of sight; ShowBar then sets marker, glass and
 * scroll position for a step and slides the bar in, and ShowTitle brings in the panels above and
 * below. The marker's place is kept in `position`, apart from the scroll offset, so the ladder can
 * scroll without moving the marker. MoveTo changes both together.
 */
#include "events/quests/zuvaru_vuvoda.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "events/quests/quest_look.h"
#include "events/quests/quest_manager_v2.h"
#include "frame/core.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kWidth = 480;
constexpr float kHeight = 2000;  // more than any screen's
constexpr float kStepHeight = 430.8f;
// Step 0, from the ladder's foot. The current step shows below the middle, so that the next one fits above.
constexpr float kGroundY = kHeight / 2 - 190;
constexpr float kRopeX = -190;
constexpr float kShelfX = 40;
constexpr float kPanelY = 70;
constexpr float kPanelOutY = -260;
constexpr float kTweenInDuration = 0.3f;
constexpr float kTweenOutDuration = 0.2f;
constexpr float kScrollDuration = 1;
constexpr float kFadeDuration = 0.2f;
constexpr int kLastStepWithBubble = 8;

int TotalSteps() { return QuestTotalSteps(QuestType::ZuvaruVuvoda); }
// Measured from the foot of the ladder: step 0 is at 1000 - 190 = 810, and step 3 at 810 + 3 *
// 430.8 = 2102.4.
float HeightOf(float step) { return kGroundY + kStepHeight * step; }

// Step 0 is a bare cushion.
Node& AddStep(Node& ladder, int step) {
  Node& container =
      Kit::AddGroup(ladder, fmt::format("Step {}", step),
                    {.at = {kShelfX, HeightOf(static_cast<float>(step))}, .anchor = Anchor::kBottom});
  const Place glass{{0, 20}, {310, 310}};
  Kit::AddPicture(container, "Shelf", {{0, -170}, {370, 70}}, "AllScene/quest/cushions/shelf");
  if (step > 0) Kit::AddPicture(container, "Glass Back", glass, "AllScene/quest/cushions/glass_back");
  // The order of the calls is the drawing order: the cushion and its rewards lie between the back
  // and the front of the glass.
  QuestLook::BuildPillow(container);
  if (step > 0) {
    QuestLook::LayOutRewards(container.Child("Boosters"), QuestRewards(QuestType::ZuvaruVuvoda, step));
    Kit::AddPicture(container, "Glass Front", glass, "AllScene/quest/cushions/glass_front");
  }
  Kit::AddBadge(container, "Number", {0, -165}).Show(std::to_string(step));
  return container;
}

}  // namespace

void ZuvaruVuvoda::Build(Node& node) {
  node.GetRect().Stretch();
  // The view covers its whole parent, so taps must pass through it until ShowTitle turns blocking
  // on.
  node.Add<CanvasGroup>().blocksTaps = false;
  auto& view = node.Add<ZuvaruVuvoda>();
  view.AddLadder();
  view.AddPanels();
}

void ZuvaruVuvoda::AddLadder() {
  const Vec2 size{kWidth + 60, kHeight};
  // Starts at x = 480, beyond the right edge; ShowBar moves it to -240, and TweenOut brings it
  // back to 480.
  Node& bar = Kit::AddSurface(GetNode(), "Bar", {{kWidth, 0}, size, Anchor::kRight}, Surface::Panel);
  zuvaruVuvodaGO = bar;
  Kit::AddPicture(bar, "Wallpaper", {{4, 0}, size - Vec2{36, 0}}, "AllScene/quest/cushions/wallpaper");
  Kit::AddSurface(bar, "Groove", {{kRopeX, 0}, {26, kHeight}}, Surface::Pill);

  scrollRect = Kit::AddGroup(bar, "Ladder", {.size = size}).Add<ScrollView>(Axis::Vertical);
  Node& ladder = scrollRect->Content();
  // One view height plus one step height for each step, 2000 + 10 * 430.8 = 6308. The part that
  // can scroll is thus exactly ten steps long, which MoveTo and ScrollToPosition both count on.
  ladder.GetRect().SetSizeDelta({0, kHeight + kStepHeight * static_cast<float>(TotalSteps())});
  AddStep(ladder, 0);
  // Step 0 is left out of boostersContainers, so index i holds step i + 1.
  for (int step = 1; step <= TotalSteps(); ++step) boostersContainers.emplace_back(AddStep(ladder, step));

  // A child of the ladder, so the marker scrolls along with the steps. It is added after them and
  // is drawn on top.
  arrowGO = Kit::AddGroup(ladder, "Marker", {.anchor = Anchor::kBottom});
  Kit::AddPicture(*arrowGO, "Arrow", {{52, 0}, {90, 80}}, "AllScene/quest/cushions/pointer");
  wheelGO =
      Kit::AddPicture(*arrowGO, "Wheel", {.size = {104, 104}}, "AllScene/quest/cushions/pulley").GetNode();
}

// Both panels start beyond the top and bottom edges, at the same places that TweenOut returns them
// to.
void ZuvaruVuvoda::AddPanels() {
  const float x = -kWidth / 2;
  topContainerRT =
      Kit::AddGroup(GetNode(), "Top Container", {.at = {x, -kPanelOutY}, .anchor = Anchor::kTopRight});
  AddTitle(*topContainerRT, {});

  BottomContainer =
      Kit::AddGroup(GetNode(), "Bottom Container", {.at = {x, kPanelOutY}, .anchor = Anchor::kBottomRight});
  AddCountdown(*BottomContainer, {kShelfX, -16}, 290);
  AddRequirement(*BottomContainer, {16, 72});
  if (Settings::cheatActivate) {
    Kit::AddRoundButton(*BottomContainer, "min", {{-300, 0}, {88, 88}}, Tone::Red, "left");
    Kit::AddRoundButton(*BottomContainer, "max", {{-300, 96}, {88, 88}}, Tone::Green, "plus");
  }

  // For a season's prize at the top of the ladder. No season has one, so it stays hidden.
  Node& bubble =
      Kit::AddPictureButton(*topContainerRT, "seasonal", {{-150, -130}}, Kit::IconSprite("gift")).GetNode();
  seasonalBubbleContainerRT = bubble.Add<CanvasGroup>();
  bubble.SetActive(false);
}

void ZuvaruVuvoda::ShowBar(int step, bool animateScroll, bool showTitle) {
  SetArrowAndWheelPos(static_cast<float>(step));
  for (int i = 0; i < TotalSteps(); ++i) {
    // Reached steps lose their glass: at step 3, indices 0 to 2 (steps 1 to 3) are open and the
    // rest stay covered. Both cases are set, so that a later call with a lower step puts the glass
    // back.
    for (const char* glass : {"Glass Back", "Glass Front"})
      boostersContainers[i]->Child(glass).SetActive(i >= step);
  }
  // Jumps to the foot first, so that the glide climbs the whole way up to the current step.
  if (animateScroll) ScrollToPosition(0, false);
  ScrollToPosition(step, animateScroll);
  TweenAnchoredMoveX(*zuvaruVuvodaGO, -kWidth / 2, kTweenInDuration);
  if (showTitle) ShowTitle(step);
}

void ZuvaruVuvoda::ShowTitle(int step) {
  // With the title panel out, the view takes the taps and keeps them from what lies behind it.
  GetNode().Require<CanvasGroup>().blocksTaps = true;
  TweenAnchoredMoveY(*topContainerRT, -kPanelY, kTweenInDuration);
  TweenAnchoredMoveY(*BottomContainer, kPanelY, kTweenInDuration);
  // The last container is the top step, which shines only when the player has reached it.
  if (step == TotalSteps()) QuestLook::AddShine(*boostersContainers.back());
}

// Moves the marker and the ladder together from the present position, passing through fractions of
// a step. The caller gets the tween and can wait for it or add to it.
Tween ZuvaruVuvoda::MoveTo(int step) {
  Audio::PlaySound("Sounds/SFX/scroll_open");
  return TweenNumber(*this, position, static_cast<float>(step), kScrollDuration,
                     [this](float passing) {
                       SetArrowAndWheelPos(passing);
                       // The scrollable length is TotalSteps() step heights, so this fraction
                       // keeps the marker at the same height on the screen while the ladder runs
                       // past.
                       scrollRect->SetNormalizedPosition(passing / static_cast<float>(TotalSteps()));
                     })
      .SetEase(Ease::Linear);
}

void ZuvaruVuvoda::ScrollToPosition(int targetStep, bool useAnimation) {
  // Counted from the top of the ladder: step 10 gives 0, and step 0 gives 10 * 430.8 = 4308, the
  // full scrollable length.
  const float offset = kStepHeight * static_cast<float>(TotalSteps() - targetStep);
  if (useAnimation) {
    scrollRect->GlideTo(offset, kScrollDuration);
  } else {
    scrollRect->SetOffset(offset);
  }
}

// Takes fractions too: 2.5 puts the marker at 810 + 1077 = 1887 and the wheel at 900 degrees. One
// turn for each step leaves the wheel upright at whole steps.
void ZuvaruVuvoda::SetArrowAndWheelPos(float step) {
  position = step;
  arrowGO->GetRect().SetAnchoredPosition({kRopeX, HeightOf(step)});
  wheelGO->SetLocalRotation(360 * step);
}

void ZuvaruVuvoda::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "tooltip") {
    Core::Instance().tooltipManager->ShowTooltip({.description = QuestLook::HelpText(quest),
                                                  .position = zuvaruVuvodaGO->LocalToWorld({kRopeX, 0}),
                                                  .arrow = TooltipArrow::LEFT,
                                                  .duration = QuestLook::kHelpSeconds});
  } else if (button == "seasonal") {
    StartRoutine(ShowTopOfLadder());
  } else if (Settings::cheatActivate) {
    // With cheats on, a button other than "max" goes to the bottom.
    CheatTo(button == "max");
  }
}

Routine ZuvaruVuvoda::ShowTopOfLadder() {
  TweenAlpha(*seasonalBubbleContainerRT, 0, kFadeDuration);
  ScrollToPosition(TotalSteps(), true);
  co_await WaitSeconds(kScrollDuration);
  if (position <= kLastStepWithBubble) TweenAlpha(*seasonalBubbleContainerRT, 1, kFadeDuration);
}

// Plays out as many outcomes as there are steps, which reaches either end from anywhere: ten
// losses take step 10 to 0. While the quest is not active, nothing moves.
void ZuvaruVuvoda::CheatTo(bool top) {
  for (int i = 0; i < TotalSteps(); ++i) {
    QuestManagerV2::UpdateQuestStatus(top ? QuestStatus::Won : QuestStatus::NotWon);
    // Must follow each status. It clears the outcome, and without that the next equal status would
    // be ignored as unchanged.
    QuestManagerV2::UpdateStep(quest);
  }
  ShowBar(QuestManagerV2::CurrentStep(quest));
}

Tween ZuvaruVuvoda::TweenOut() {
  // A slide in that is still running would pull the parts back against the tweens below.
  for (const Ref<Node>& part : {topContainerRT, BottomContainer, zuvaruVuvodaGO}) KillTweens(part);
  TweenAnchoredMoveY(*topContainerRT, -kPanelOutY, kTweenOutDuration).Unscaled();
  TweenAnchoredMoveY(*BottomContainer, kPanelOutY, kTweenOutDuration).Unscaled();
  // CloseThis sets the easing, the unscaled time and the completion on this tween alone, so the
  // two panels ask for unscaled time themselves. All three last equally long, so the panels are
  // out when the node is destroyed.
  return TweenAnchoredMoveX(*zuvaruVuvodaGO, kWidth, kTweenOutDuration);
}

}  // namespace tilenook
