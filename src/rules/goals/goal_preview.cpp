/*
 * Builds the goal band and plays it once across the screen. Build leaves it hidden,
 * SetInitialAnimation puts it in its starting pose and fits the targets, and ShowPreview runs the
 * sweep, so they must be called in that order. At the end the target panel shows its counters and
 * the band hides itself.
 */
#include "rules/goals/goal_preview.h"

#include "board/field/field_assistant.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "engine/storage/resources.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/mask.h"
#include "rules/goals/target_panel.h"
#include "rules/level_rule.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kFadeSeconds = 0.55f;
constexpr float kOpenSeconds = 0.6f;
constexpr float kHoldSeconds = 2;
constexpr float kCloseSeconds = 0.8f;
constexpr float kBandHeight = 420;
constexpr float kCounterScale = 1.4f;
constexpr float kRowWidth = 1800;

}  // namespace

GoalPreview& GoalPreview::Build(Node& parent) {
  Node& node = Kit::AddLayer(parent, "Goal Preview");
  node.SetActive(false);
  auto& preview = node.Add<GoalPreview>();

  // Twice the band's height, so that the ribbon is not cut off: it reaches 185 + 75 = 260 above
  // the centre, while the band ends at 210.
  Node& mask = Kit::AddGroup(node, "Mask", {.size = {0, 2 * kBandHeight}});
  mask.Add<RectMask>();
  Node& face = Kit::AddLayer(mask, "Face");
  face.GetRect().SetAnchor(Anchor::kCenter);
  Kit::AddGroup(face, "Band", {.size = {4000, kBandHeight}}).Add<Image>(Resources::LoadSprite("M3/hud/band"));
  Kit::AddRibbon(face, "Title", {{0, 185}, {620, 150}}, {"goals", "Goals"});
  Kit::AddLabel(face, "Hint", {{0, -118}, {1500, 64}}, Style::kCaption.Sized(44));

  Node& row = Kit::AddGroup(face, "Targets", {{0, 20}, {kRowWidth, 130}});
  row.Add<RowLayout>(20);
  row.Add<CanvasGroup>();
  row.Add<TargetPanelPreview>(PreviewType::Target);

  preview.mask = mask;
  preview.face = face;
  preview.targetContainer = row;
  return preview;
}

void GoalPreview::SetInitialAnimation() {
  // With both anchors on the left edge the mask has no width, so nothing shows when the node is
  // activated.
  mask->GetRect().SetAnchor(Anchor::kLeft).SetAnchoredPosition({});
  GetNode().SetActive(true);
  face->Child("Hint").Require<Label>().Show(Phrase(SessionInfo::current->rule->sign + "_hint", ""));
  const float width = targetContainer->Require<RowLayout>().PreferredSize().x;
  // Enlarges a short row but keeps a long one within kRowWidth: a width of 1000 gets 1.4, and 1500
  // gets 1800 / 1500 = 1.2.
  targetContainer->SetLocalScale(std::min(kCounterScale, kRowWidth / width));
  targetContainer->Require<CanvasGroup>().alpha = 0;
}

void GoalPreview::ShowPreview() {
  IsShowing = true;
  Audio::PlaySound("Sounds/SFX/goal_preview");
  TweenAlpha(targetContainer->Require<CanvasGroup>(), 1, kFadeSeconds).SetEase(Ease::OutBack);
  // The right edge opens the band and later the left edge follows it, so it closes in the same
  // direction. The whole run takes 0.6 + 2 + 0.8 = 3.4 seconds.
  TweenSequence(*this)
      .Append(TweenAnchorMax(*mask, Anchor::kRight, kOpenSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kHoldSeconds)
      .Append(TweenAnchorMin(*mask, Anchor::kRight, kCloseSeconds).SetEase(Ease::OutBack))
      .OnComplete([this] {
        FieldAssistant::main->uiTargetPanel->ShowCounters();
        GetNode().SetActive(false);
        IsShowing = false;
      });
}

// The face is a child of the mask and would drift with its moving edges, so it is put back on this
// node's position.
void GoalPreview::OnLateUpdate() { face->SetPosition(GetNode().Position()); }

}  // namespace tilenook
