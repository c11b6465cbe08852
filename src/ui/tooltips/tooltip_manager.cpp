/*
 * Runs one reusable tooltip and a pool of floating texts on the top layer. OnCreate makes both,
 * and the other methods rely on them. ShowTooltip clears the widget, fills it and starts its two
 * fades together, while each floating text moves on its own and switches itself off at the end.
 * The count of visible texts rises and falls with them and decides where the next text in the
 * middle starts.
 */
#include "ui/tooltips/tooltip_manager.h"

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "frame/core.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kPoolSize = 20;
constexpr float kTextTravel = 100;
constexpr float kTextHeight = 100;
// A converted world position is seldom exactly zero, so anything this near the middle counts as
// the middle.
constexpr float kCentreTolerance = 0.01f;
constexpr float kStackTop = 50;
constexpr float kStackStep = 30;

void BuildFloatingText(Node& node) { node.Add<Label>(); }

}  // namespace

void TooltipManager::OnCreate() {
  Node& topLayer = *Core::Instance().topLayerCanvasGO;
  Node& pool = Kit::AddLayer(topLayer, "Got Something Text Pool");
  textPool = pool.Add<ObjectPool>(Template{"Got Something Text Info", BuildFloatingText}, kPoolSize);
  pool.SetAsFirstSibling();

  Node& bubble = Templates::Instantiate("AllScene/Tooltip Widget", &topLayer);
  // Comes after the same call for the pool, so the bubble ends up ahead of it among the siblings.
  bubble.SetAsFirstSibling();
  bubble.SetActive(false);
  tooltipWidget = bubble.Require<TooltipBubble>();
}

void TooltipManager::ShowTooltip(const Tooltip& tooltip) {
  // Brings alpha to 0 for the fade-in and kills the last tooltip's pending fade-out, which would
  // otherwise hide the new one.
  HideTooltipImmediately();
  tooltipWidget->Show(tooltip);
  auto& group = tooltipWidget->GetNode().Require<CanvasGroup>();
  TweenAlpha(group, 1, kFadeSeconds).SetId("global");
  // The delay counts from now and not from the end of the fade-in: with a duration of 4 the bubble
  // is fully visible from 0.5 s, starts to fade at 4 s and is gone at 4.5 s.
  TweenAlpha(group, 0, kFadeSeconds).SetDelay(tooltip.duration).SetId("global").OnComplete([&group] {
    group.GetNode().SetActive(false);
  });
}

void TooltipManager::HideTooltipImmediately() {
  auto& group = tooltipWidget->GetNode().Require<CanvasGroup>();
  KillTweens(group);
  group.alpha = 0;
  group.GetNode().SetActive(false);
}

bool TooltipManager::IsShowing() const { return tooltipWidget->GetNode().IsActive(); }

void TooltipManager::ShowGotSomethingText(const FloatingText& floating) {
  // With 0, 1 and 2 texts visible the next one starts at 50, 20 and -10.
  const Vec2 stacked{0, kStackTop - kStackStep * static_cast<float>(totalGotSomethingTextVisible)};
  const Vec2 asked = floating.position ? textPool->GetNode().WorldToLocal(*floating.position) : Vec2{};
  const Vec2 start = glm::length(asked) < kCentreTolerance ? stacked : asked;
  Node& node = textPool->Take(start);
  // One line more than there are breaks: "a\nb" counts 2 and gets a height of 200.
  const auto lines = static_cast<float>(1 + std::ranges::count(floating.text, '\n'));
  node.GetRect().SetSize({floating.width, kTextHeight * lines});
  node.SetActive(true);

  auto& label = node.Require<Label>();
  // A clear colour means that none was chosen, and gives white.
  label.SetStyle(Style::kOutlined.Sized(floating.fontSize)
                     .Colored(floating.color == Color::Clear() ? Color::White() : floating.color));
  label.Show(floating.text);

  ++totalGotSomethingTextVisible;
  TweenLocalMoveY(node, start.y + (floating.top ? kTextTravel : -kTextTravel), floating.duration)
      .SetEase(Ease::OutExpo)
      .Unscaled()
      .SetId("global")
      .OnComplete([this, &node] {
        node.SetActive(false);
        --totalGotSomethingTextVisible;
      });
}

void TooltipManager::KillAllTweenAndDeactive() {
  // The tweens must die before the count is reset, or a later completion would take it below zero.
  for (Node* text : textPool->GetNode().Children()) KillTweens(*text);
  textPool->DeactivateAll();
  totalGotSomethingTextVisible = 0;
}

}  // namespace tilenook
