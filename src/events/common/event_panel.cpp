/*
 * Keeps the event buttons in a column at the right edge and slides them by changing the width of
 * their slots. Each slide is a routine that moves one slot after another and then reports its end.
 * BeginSlide stops the earlier routine first, so two slides never work on the slots together.
 */
#include "events/common/event_panel.h"

#include "engine/core/lists.h"
#include "engine/scene/templates.h"
#include "frame/core.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// A button hangs on its slot's right end, so a wide slot pushes it off the screen.
const Vec2 kNormalItemSize{485, 240};
// Measured from the panel's right edge, a button ends at -150 + 485 - 345 = -10 in a normal slot,
// and at 1005 in this one, which is well outside.
const Vec2 kHiddenItemSize{1500, 240};
const Vec2 kFirstSlot{-150, 120};
constexpr float kSecondsPerSlot = 0.2f;

}  // namespace

EventPanel& EventPanel::Instance() {
  if (!instance) {
    instance = Templates::Instantiate("Windows/AllScene/EventPanel", Core::Instance().overlayCanvas.Get())
                   .Require<EventPanel>();
  }
  return *instance;
}

void EventPanel::DestroyInstance() {
  // The reference is emptied before the node goes, so the next Instance builds a new panel.
  if (instance) std::exchange(instance, {})->GetNode().Destroy();
}

void EventPanel::Build(Node& root) {
  root.GetRect().Stretch();
  root.Add<EventPanel>();
}

Node& EventPanel::AddSlot(std::string name) {
  // Slots go down by their height: the third has y = 120 - 2 * 240 = -360.
  const Vec2 at = kFirstSlot - Vec2{0, kNormalItemSize.y * static_cast<float>(Count(buttonList))};
  Node& slot = Kit::AddGroup(GetNode(), std::move(name), {at, kHiddenItemSize, Anchor::kRight});
  slot.GetRect().SetPivot(Anchor::kLeft);
  buttonList.emplace_back(slot);
  Node& button =
      Kit::AddGroup(Kit::AddLayer(slot, "Container"), "Button", {{-345, 0}, {245, 245}, Anchor::kRight});
  return button.GetRect().SetPivot(Anchor::kRight).GetNode();
}

void EventPanel::TweenInItem(Action onComplete) {
  // The buttons settle whether they show before the slots begin to move.
  for (EventPanelButton* button : GetNode().GetAllInChildren<EventPanelButton>(Search::All)) {
    button->UpdateView();
  }
  BeginSlide(SlideIn(std::move(onComplete)));
}

void EventPanel::TweenOutItem(Action onComplete) { BeginSlide(SlideOut(std::move(onComplete))); }

void EventPanel::BeginSlide(Routine routine) {
  slide.Stop();
  for (const Ref<Node>& slot : buttonList) KillTweens(slot);
  GetNode().SetAsLastSibling();
  slide = StartRoutine(std::move(routine));
}

// One slot takes 0.2 + 0.5 = 0.7 seconds, and each further one adds 0.2. tweenedOut changes before
// the callbacks, so they see the new state.
Routine EventPanel::SlideIn(Action onComplete) {
  Invoke(OnTweenIn);
  for (const Ref<Node>& slot : buttonList) {
    TweenSize(*slot, kNormalItemSize, 0.4f).SetEase(Ease::OutBack);
    co_await WaitSeconds(kSecondsPerSlot);
  }
  co_await WaitSeconds(0.5f);
  tweenedOut = false;
  Invoke(onComplete);
  Invoke(OnTweenInComplete);
}

Routine EventPanel::SlideOut(Action onComplete) {
  Invoke(OnTweenOut);
  for (const Ref<Node>& slot : buttonList) {
    TweenSize(*slot, kHiddenItemSize, 0.2f).SetEase(Ease::InBack);
    co_await WaitSeconds(kSecondsPerSlot);
  }
  co_await WaitSeconds(0.3f);
  tweenedOut = true;
  Invoke(onComplete);
  Invoke(OnTweenOutComplete);
}

}  // namespace tilenook
