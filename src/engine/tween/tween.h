#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace tilenook {

class Node;
class Timeline;

// What tweens are killed or spared by: a text or an object. It matches a tween's id or its target.
class TweenKey {
 public:
  TweenKey() = default;
  TweenKey(const char* text) : text(text) {}
  TweenKey(std::string text) : text(std::move(text)) {}
  TweenKey(const Object& object) : object(object.GetId()) {}
  explicit TweenKey(ObjectId object) : object(object) {}
  template <typename T>
  TweenKey(const Ref<T>& object) : object(object.GetId()) {}

  bool operator==(const TweenKey&) const = default;

 private:
  std::string text;
  ObjectId object;
};

enum class Loop { Restart, Yoyo };
inline constexpr int kEndless = -1;

// A handle to a change over time: TweenScale(node, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(...).
// A tween runs from the frame loop, never inside the call that made it, and takes its start value when
// its delay is over. It goes on while its target is inactive and ends, silently, with its target. The
// handle may be dropped or kept; once the tween has ended, calls on it do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  Tween SetEase(Ease ease) const;  // OutQuad when none is set
  Tween SetDelay(float seconds) const;
  // How often it runs in all, or kEndless. Each leg of a yo-yo counts as one.
  Tween SetLoops(int count, Loop type = Loop::Restart) const;
  Tween SetId(TweenKey id) const;
  Tween Unscaled(bool unscaled = true) const;  // ignores the time scale
  // Jumps to the given value at once and runs to the present one.
  Tween From() const;

  // Wrap a callback in IfAlive when what it captures may die before the target does.
  Tween OnStart(Action action) const;  // when the delay is over
  Tween OnUpdate(Action action) const;
  Tween OnLoop(Action action) const;  // at the end of every run, the last one too
  Tween OnComplete(Action action) const;

  bool IsActive() const;  // not yet complete or killed; it may be paused
  void Kill() const;      // stops where it is, without completing
  Tween Pause() const;
  Tween Play() const;
  Tween Rewind() const;  // back to the start value, paused

  // Waits until the tween is complete or killed.
  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::weak_ptr<Timeline> timeline;
};

// Tweens and callbacks laid out on one clock. Set a tween up before adding it, and add them all before
// the sequence's own options. A part whose target has died is passed over.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;  // after everything so far
  Sequence Join(const Tween& tween) const;    // together with what was appended last
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

Sequence TweenSequence(const Object& owner);

// With SetLoops the action is called again after every further `seconds`.
Tween DelayedCall(const Object& owner, float seconds, Action action);
Tween DelayedCall(float seconds, Action action);

// --- Placement. The target of all of these is the node. Unprefixed moves are in world space.

Tween TweenMove(Node& node, Vec2 to, float seconds);
Tween TweenLocalMove(Node& node, Vec2 to, float seconds);
Tween TweenLocalMoveX(Node& node, float to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);
Tween TweenAnchoredMove(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(Node& node, float to, float seconds);
Tween TweenAnchoredMoveY(Node& node, float to, float seconds);

Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);

Tween TweenSize(Node& node, Vec2 sizeDelta, float seconds);
Tween TweenAnchorMin(Node& node, Vec2 to, float seconds);
Tween TweenAnchorMax(Node& node, Vec2 to, float seconds);

// Local degrees. The first takes them as they stand, so that from 0 to -360 is a full turn.
Tween TweenRotation(Node& node, float to, float seconds);
Tween TweenRotationShortest(Node& node, float to, float seconds);

// Swings out by `punch` and settles where it began. `vibrato` is swings a second; `elasticity`, from 0
// to 1, is how far the swings go past the start the other way.
Tween TweenPunchScale(Node& node, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Node& node, float punch, float seconds, int vibrato = 10, float elasticity = 1);

// Hops to a local position in arcs of the given height. Linear when no ease is set.
Tween TweenLocalJump(Node& node, Vec2 to, float height, int jumps, float seconds);
// Follows a smooth curve from where the node is through the world points.
Tween TweenPath(Node& node, std::vector<Vec2> points, float seconds);

// --- Values. The target is the first argument: the component, not its node.

Tween TweenColor(Tintable& target, Color to, float seconds);
Tween TweenAlpha(Tintable& target, float to, float seconds);
Tween TweenNumber(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
// The same, from whatever `get` gives when the tween starts.
Tween TweenProperty(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);

template <std::derived_from<Object> Filled>
Tween TweenFill(Filled& image, float to, float seconds) {
  return TweenProperty(
      image, [&image] { return image.fillAmount; }, [&image](float fill) { image.fillAmount = fill; }, to,
      seconds);
}

// --- Killing never completes a tween.

// By id or target. True when there was one.
bool KillTweens(const TweenKey& key);
void KillAllTweensExcept(const std::vector<TweenKey>& spared);
bool IsTweening(const TweenKey& key);

// Called by the frame loop.
void UpdateTweens();

}  // namespace tilenook
