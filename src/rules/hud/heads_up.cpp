/*
 * Builds the interface of a running level: the field panel with its left and right columns, and
 * the layers that appear above the board. BuildHeadsUp creates the field panel first, since the
 * helpers for the two columns attach to it, and stores in HeadsUp the nodes that are used later.
 * Two small components finish their nodes at start, when the counters and the session's rule can
 * be read. CoverLevelTitle places a separate counter over the level's title.
 */
#include "rules/hud/heads_up.h"

#include "board/scene/match3_scene.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "engine/animation/animator.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "rules/goals/goal_preview.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/target_panel.h"
#include "rules/hud/board_notices.h"
#include "rules/hud/confetti.h"
#include "rules/hud/moves_counter.h"
#include "rules/hud/win_screen.h"
#include "rules/level_rule.h"
#include "rules/score/feedback.h"
#include "rules/score/score_bar.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/level/level_windows.h"

namespace tilenook {
namespace {

constexpr float kColumnX = HeadsUp::kColumnX;
constexpr float kPanelWidth = 356;
constexpr float kGoalsTop = 180;
// The heading and the foot frame the list: GoalsFitter adds both to the list's height, and
// AddGoals starts the list one heading below the panel's top.
constexpr float kGoalsHeading = 96;
constexpr float kGoalsFoot = 56;
constexpr float kTallestGoalList = 460;

constexpr float kBackingShift = -14;  // the gem hangs over the pill's left end
constexpr float kOverTitle = 9;       // the moves' panel lies close under the title

Place Heading() { return {{0, -62}, {280, 56}, Anchor::kTop}; }

// Makes the goals' panel as tall as its counters need, and them smaller when there are many.
class GoalsFitter final : public Component {
  void OnStart() override {
    // Counts the children that TargetPanel adds when it is enabled, so it must run after that.
    // Later changes to the list are not followed.
    Node& list = GetNode().Child("Targets");
    // At least one row is assumed, which keeps the division below from being zero by zero.
    const float wanted = TargetCounter::kSize.y * static_cast<float>(std::max(list.ChildCount(), 1));
    const float height = std::min(wanted, kTallestGoalList);
    list.GetRect().SetSize({TargetCounter::kSize.x, wanted});
    // Three counters want 384, which fits, so the scale is 1 and the panel is 96 + 384 + 56 = 536
    // high. Five want 640, so they shrink to 460 / 640, about 0.72, and the panel stops at 612.
    list.SetLocalScale(height / wanted);
    GetNode().GetRect().SetSize({kPanelWidth, kGoalsHeading + height + kGoalsFoot});
  }
};

// Says how the running level is played.
class RuleSign final : public Component {
  void OnStart() override {
    // One string serves twice, as the name of the sprite under "M3/hud/" and as the key of the
    // phrase. The session must already be current.
    const std::string& sign = SessionInfo::current->rule->sign;
    GetNode().Child("Icon").Require<Image>().sprite = Resources::LoadSprite("M3/hud/" + sign);
    GetNode().Child("Text").Require<Label>().Show(Phrase(sign, ""));
  }
};

Node& AddLeftPanel(Node& parent, std::string name, float top, float height, const Phrase& heading) {
  Node& panel =
      Kit::AddSurface(parent, std::move(name), {{-kColumnX, top}, {kPanelWidth, height}}, Surface::Panel);
  // With the pivot at the top, `top` is the panel's upper edge, and a later change of height moves
  // only the lower one. GoalsFitter relies on this.
  panel.GetRect().SetPivot(Anchor::kTop);
  Kit::AddLabel(panel, "Heading", Heading(), Style::kCaption.Sized(44), heading);
  return panel;
}

void AddMoves(HeadsUp& hud) {
  // Reaches from 462 down to 462 - 282 = 180, which is kGoalsTop, so the goals follow without a
  // gap. Keep the three numbers in step.
  Node& panel = AddLeftPanel(*hud.fieldPanel, "Moves Panel", 462, 282, {"moves", "Moves"});
  hud.movesCounter =
      Kit::AddLabel(panel, "Moves", {{0, -14}, {280, 170}}, Style::kNumber.Sized(140)).GetNode();
  hud.movesCounter->tag = "MovesCounter";
  hud.movesCounter->Add<MovesCounter>();

  Node& pill = Kit::AddSurface(*hud.fieldPanel, "Level Title", {{-kColumnX, HeadsUp::kTitleY}, {320, 66}},
                               Surface::Pill);
  hud.levelText = Kit::AddLabel(pill, "Text", {{0, 1}, {280, 60}}, Style::kOnDark);
}

void AddGoals(HeadsUp& hud) {
  Node& panel = AddLeftPanel(*hud.fieldPanel, "Goals Panel", kGoalsTop, 300, {"goals", "Goals"});
  hud.goalContainer = panel.Add<CanvasGroup>();
  Node& list = Kit::AddGroup(panel, "Targets", {{0, -kGoalsHeading}, TargetCounter::kSize, Anchor::kTop});
  // Scaling works from the pivot, so a list that GoalsFitter shrinks stays right under the
  // heading.
  list.GetRect().SetPivot(Anchor::kTop);
  list.Add<ColumnLayout>();
  hud.uiTargetPanel = list.Add<TargetPanel>();
  panel.Add<GoalsFitter>();
}

void AddCoins(HeadsUp& hud) {
  // Takes the same place as the goals' panel. It therefore starts transparent and lets taps
  // through, and a change between the two has to fade one group out and the other in.
  Node& panel = AddLeftPanel(*hud.fieldPanel, "Coins Won", kGoalsTop, 278, {"level_reward", "Reward"});
  hud.coinContainer = panel.Add<CanvasGroup>();
  hud.coinContainer->alpha = 0;
  hud.coinContainer->blocksTaps = false;
  Kit::AddIcon(panel, "Icon", {{-68, -18}, {124, 124}}, "money");
  Kit::AddLabel(panel, "Amount", {{64, -16}, {132, 96}}, Style::kNumber.Sized(68));
}

void AddRuleSign(Node& parent) {
  // The 14 offsets kBackingShift, as in CoverLevelTitle.
  Node& sign = Kit::AddGroup(parent, "Rule Sign", {{14 - kColumnX, -492}, {280, 72}});
  Kit::MakeCounter(sign, "");
  // RuleSign looks up the children "Icon" and "Text" by name, so both must exist under the sign
  // when it starts.
  sign.Add<RuleSign>();
}

Action Clicked(void (SessionAssistant::*action)()) {
  // Only the member pointer is captured. SessionAssistant::main is looked up at the click, so it
  // need not be set while the buttons are built, but it must be by the time one is pressed.
  return [action] {
    PlayClickSound();
    (*SessionAssistant::main.*action)();
  };
}

void AddRightColumn(HeadsUp& hud) {
  Node& parent = *hud.fieldPanel;
  Kit::AddRoundButton(parent, "pause", {{-76, -76}, {112, 112}, Anchor::kTopRight}, Tone::Blue, "pause",
                      Clicked(&SessionAssistant::Pause));
  Node& help = Kit::AddGroup(parent, "Help", {{-76, -196}, {112, 112}, Anchor::kTopRight});
  hud.helperButton = Kit::AddRoundButton(help, "help", {.size = {112, 112}}, Tone::Purple, "help",
                                         Clicked(&SessionAssistant::ShowHelperWindow))
                         .GetNode();
  ScoreBar::Build(Kit::AddGroup(parent, "Score Dial", {{kColumnX - 58, 390}, {240, 240}}));
  hud.boosterArea = Kit::AddGroup(parent, "Booster Area", {{kColumnX, -145}, {300, 780}});
}

Animator& AddLevelComplete(Node& parent) {
  Node& node = Kit::AddLayer(parent, "Level Complete");
  // Hidden until the win, and the confetti bursts each time the layer is shown.
  node.SetActive(false);
  node.Add<CanvasGroup>();
  Kit::AddRays(node, "Rays", {.size = {1100, 1100}});
  Kit::AddRibbon(node, "Ribbon", {.size = {1180, 250}}, {"level_complete", "Level Complete!"});
  AddConfetti(node, {0, 0});
  // The ribbon reaches full size at 0.4 seconds and swells slowly to 1.05 until 1.5. In the last
  // 0.3 seconds it grows to 1.25 while the layer fades out.
  return node.Add<Animator>(std::vector{
      Clip("level complete")
          .Scale("Ribbon", {{0, 0}, {0.4f, 1, Ease::OutBack}, {1.5f, 1.05f}, {1.8f, 1.25f, Ease::InQuad}})
          .Scale("Rays", {{0, 0}, {0.5f, 1, Ease::OutCubic}})
          .Alpha("", {{1.5f, 1}, {1.8f, 0}})});
}

void AddSkipBonus(Node& parent) {
  Node& page = AddLevelPanel(parent, "Skip Bonus", {"SkipBonus"});
  // The button fills the page, so a tap anywhere skips the bonus.
  Kit::MakeButton(Kit::AddLayer(page, "skip"), SessionAssistant::SkipCompleteBonusAnim);
  Node& pill = Kit::AddSurface(page, "Skip Info", {{0, 70}, {460, 80}, Anchor::kBottom}, Surface::Pill);
  // The pill lies over that button and would otherwise catch the taps made on it.
  pill.Require<Image>().tapTarget = false;
  Kit::AddLabel(pill, "Text", {{0, 1}, {400, 64}}, Style::kOnDark, {"tap_to_skip", "Tap to skip"});
}

}  // namespace

void HeadsUp::BuildHeadsUp(const LevelCanvases& canvases) {
  fieldPanel = AddLevelPanel(canvases.main, "Field", {"Field"},
                             {"Pause", "Lose", "ProgressLoseInfo", "HelperPanel", "SkipBonus", "Store"});
  AddMoves(*this);
  AddGoals(*this);
  AddCoins(*this);
  AddRuleSign(*fieldPanel);
  BoardNotices::Build(Kit::AddGroup(*fieldPanel, "Notices", {{-kColumnX, -400}}));
  AddRightColumn(*this);

  // These share one canvas, where later siblings are drawn over earlier ones, so their order here
  // decides what covers what.
  Feedback::Build(canvases.top);
  goalPreview = GoalPreview::Build(canvases.top);
  levelCompleteAnimator = AddLevelComplete(canvases.top);
  AddSkipBonus(canvases.top);
  BuildLevelPages(canvases.top);
  winScreen = WinScreen::Build(canvases.top);
}

void CoverLevelTitle(Node& counter, float rise) {
  // Each call puts its surface first, so the later one ends up lowest: the backing, then the pill,
  // then the counter's own contents.
  Kit::AddSurface(counter, "Pill", {.size = Kit::kCounterSize}, Surface::Pill).SetAsFirstSibling();
  Kit::AddSurface(counter, "Backing", {{kBackingShift, 0}, {340, 90}}, Surface::Card).SetAsFirstSibling();
  // The backing sits 14 left of the counter, so the counter moves 14 right to centre it on the
  // column. At 340 by 90 it hides the 320 by 66 title: raised by 9, with no `rise`, it still
  // reaches 3 below the title and 21 above.
  counter.GetRect()
      .SetAnchor(Anchor::kCenter)
      .SetAnchoredPosition({-kColumnX - kBackingShift, HeadsUp::kTitleY + kOverTitle + rise});
}

}  // namespace tilenook
