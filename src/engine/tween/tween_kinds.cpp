// The functions of tween.h that make a tween for one property.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/lists.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/timeline.h"

namespace tilenook {
namespace {

// The getter and setter are only called while the tween's target is alive, so they may point at it.
template <typename T>
struct Property {
  // Called by Capture for the start value.
  std::function<T()> get;
  // Called on each Apply with the value to show.
  std::function<void(T)> set;
};

// The value at a fraction of the way between two ends.
template <typename T>
using Course = std::function<T(T start, T end, float fraction, Ease ease)>;

// The course used when Make is given none. Easing is left to the course so that Punch can ease
// every swing separately.
template <typename T>
T Straight(T start, T end, float fraction, Ease ease) {
  return Lerp(start, end, Eased(ease, fraction));
}

template <typename T>
class PropertyTimeline final : public Timeline {
 public:
  PropertyTimeline(const Object& target, float seconds, Property<T> property, T to, Course<T> course)
      : Timeline(target, seconds), property(std::move(property)), course(std::move(course)), end(to) {}

 private:
  void Capture(bool swapEnds) override {
    start = property.get();
    // For From: with the property at 3 and a target value of 10, the tween starts at 10 and ends
    // at 3.
    if (swapEnds) std::swap(start, end);
  }

  // Reads `ease` afresh each time, so a SetEase that comes after Make still counts.
  void Apply(float fraction) override { property.set(course(start, end, fraction, ease)); }

  Property<T> property;
  Course<T> course;
  // Holds no real value until Capture has run.
  T start{};
  T end;
};

// T is deduced from `to` where the property is a braced pair, so `to` must have the property's
// exact type. type_identity_t keeps the course out of the deduction, which lets a lambda convert
// to it.
template <typename T>
Tween Make(const Object& target, Property<T> property, T to, float seconds,
           std::type_identity_t<Course<T>> course = Straight<T>) {
  return Timeline::Run(
      std::make_shared<PropertyTimeline<T>>(target, seconds, std::move(property), to, std::move(course)));
}

Property<Vec2> Position(Node& node) {
  return {[&node] { return node.Position(); }, [&node](Vec2 value) { node.SetPosition(value); }};
}

Property<Vec2> LocalPosition(Node& node) {
  return {[&node] { return node.LocalPosition(); }, [&node](Vec2 value) { node.SetLocalPosition(value); }};
}

// Asks the node for its rect on each call rather than holding on to one.
Property<Vec2> AnchoredPosition(Node& node) {
  return {[&node] { return node.GetRect().AnchoredPosition(); },
          [&node](Vec2 value) { node.GetRect().SetAnchoredPosition(value); }};
}

Property<Vec2> Scale(Node& node) {
  return {[&node] { return node.LocalScale(); }, [&node](Vec2 value) { node.SetLocalScale(value); }};
}

Property<float> Rotation(Node& node) {
  return {[&node] { return node.LocalRotation(); }, [&node](float value) { node.SetLocalRotation(value); }};
}

// One axis of a vector. The other stays free for another tween.
Property<float> Axis(int axis, const Property<Vec2>& vector) {
  // Captures a copy of the property, since `vector` is often a temporary that is gone when the
  // tween runs.
  return {[=] { return vector.get()[axis]; },
          [=](float value) {
            // Read again at each write. A vector kept from the start would undo what a tween on
            // the other axis has done since.
            Vec2 whole = vector.get();
            whole[axis] = value;
            vector.set(whole);
          }};
}

Property<float> X(const Property<Vec2>& vector) { return Axis(0, vector); }
Property<float> Y(const Property<Vec2>& vector) { return Axis(1, vector); }

// Alternating swings that shrink evenly to nothing, each slower than the one before.
template <typename T>
Course<T> Punch(T punch, float seconds, int vibrato, float elasticity) {
  // At least two, one out and one back, because the last swing always returns to the start. Ten a
  // second for 0.5 seconds gives 5.
  const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
  const auto reach = [=](float swing) {
    const float side = std::fmod(swing, 2.0f) == 0 ? 1 : -Clamp01(elasticity);
    // Where a swing ends, as a share of the punch. Five swings at elasticity 1 reach 1, -0.8, 0.6,
    // -0.4 and 0. With elasticity 0 the odd ones stop at the start value instead of passing it.
    return swing < 0 || swing >= swings - 1 ? 0 : side * (1 - swing / swings);
  };
  return [=](T start, T /*end*/, float fraction, Ease ease) {
    // Five swings take 1 + 2 + 3 + 4 + 5 = 15 units. Half way is 7.5: the loop takes off 1, 2 and
    // 3, which leaves swing 3 with 1.5 of its 4 units done, on its way from 0.6 to -0.4. The bound
    // on `swing` keeps rounding from running past the last one.
    float time = fraction * swings * (swings + 1) / 2;  // swing n takes n + 1 units
    float swing = 0;
    while (swing < swings - 1 && time > swing + 1) time -= ++swing;
    return start + punch * Straight(reach(swing - 1), reach(swing), time / (swing + 1), ease);
  };
}

// A smooth curve through the points, as a line of short steps.
std::vector<Vec2> TraceCurve(const std::vector<Vec2>& points) {
  constexpr int kStepsPerSpan = 24;
  // The curve needs a neighbour on both sides of a span, so the end points stand in for the ones
  // that don't exist: span 0 uses point 0 twice.
  const auto at = [&](int index) { return points[std::clamp(index, 0, Count(points) - 1)]; };
  std::vector<Vec2> line;
  for (int span = 0; span + 1 < Count(points); ++span) {
    for (int step = 0; step < kStepsPerSpan; ++step) {
      // Stays below 1, because the end of a span is the first step of the next.
      const float t = static_cast<float>(step) / kStepsPerSpan;
      line.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
    }
  }
  // Closes the last span, so three points give 2 * 24 + 1 = 49. The list must not be empty.
  line.push_back(points.back());
  return line;
}

// The point at a fraction of a line's length.
Vec2 PointAlong(const std::vector<Vec2>& line, float fraction) {
  if (fraction >= 1) return line.back();
  float length = 0;
  for (int i = 1; i < Count(line); ++i) length += glm::distance(line[i - 1], line[i]);
  float left = std::max(fraction, 0.0f) * length;
  for (int i = 1; i < Count(line); ++i) {
    const float step = glm::distance(line[i - 1], line[i]);
    // With steps 3 and 5 long, a fraction of 0.5 leaves 4 to go: 3 use up the first step and the
    // point lies 1 into the second.
    if (left <= step) return MoveTowards(line[i - 1], line[i], left);
    left -= step;
  }
  // Reached when rounding leaves a little over, or when the line is a single point.
  return line.back();
}

}  // namespace

Tween TweenMove(Node& node, Vec2 to, float seconds) { return Make(node, Position(node), to, seconds); }
Tween TweenLocalMove(Node& node, Vec2 to, float seconds) {
  return Make(node, LocalPosition(node), to, seconds);
}
Tween TweenLocalMoveX(Node& node, float to, float seconds) {
  return Make(node, X(LocalPosition(node)), to, seconds);
}
Tween TweenLocalMoveY(Node& node, float to, float seconds) {
  return Make(node, Y(LocalPosition(node)), to, seconds);
}
Tween TweenAnchoredMove(Node& node, Vec2 to, float seconds) {
  return Make(node, AnchoredPosition(node), to, seconds);
}

Tween TweenAnchoredMoveX(Node& node, float to, float seconds) {
  return Make(node, X(AnchoredPosition(node)), to, seconds);
}

Tween TweenAnchoredMoveY(Node& node, float to, float seconds) {
  return Make(node, Y(AnchoredPosition(node)), to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) { return Make(node, Scale(node), to, seconds); }
Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec2(to), seconds); }
Tween TweenScaleX(Node& node, float to, float seconds) { return Make(node, X(Scale(node)), to, seconds); }
Tween TweenScaleY(Node& node, float to, float seconds) { return Make(node, Y(Scale(node)), to, seconds); }

Tween TweenSize(Node& node, Vec2 sizeDelta, float seconds) {
  const auto get = [&node] { return node.GetRect().SizeDelta(); };
  const auto set = [&node](Vec2 value) { node.GetRect().SetSizeDelta(value); };
  return Make(node, {get, set}, sizeDelta, seconds);
}

Tween TweenAnchorMin(Node& node, Vec2 to, float seconds) {
  const auto get = [&node] { return node.GetRect().AnchorMin(); };
  // SetAnchors takes both corners, so the other is read back at each write and may have a tween of
  // its own.
  const auto set = [&node](Vec2 value) { node.GetRect().SetAnchors(value, node.GetRect().AnchorMax()); };
  return Make(node, {get, set}, to, seconds);
}

Tween TweenAnchorMax(Node& node, Vec2 to, float seconds) {
  const auto get = [&node] { return node.GetRect().AnchorMax(); };
  const auto set = [&node](Vec2 value) { node.GetRect().SetAnchors(node.GetRect().AnchorMin(), value); };
  return Make(node, {get, set}, to, seconds);
}

Tween TweenRotation(Node& node, float to, float seconds) { return Make(node, Rotation(node), to, seconds); }

Tween TweenRotationShortest(Node& node, float to, float seconds) {
  return Make(node, Rotation(node), to, seconds, [](float start, float end, float fraction, Ease ease) {
    // Shifts the start by whole turns and leaves the end exact. From 350 to 10 the remainder of
    // 340 is -20, so it runs from -10 to 10 and not back through 340 degrees.
    return Straight(end + std::remainder(start - end, 360.0f), end, fraction, ease);
  });
}

Tween TweenPunchScale(Node& node, float punch, float seconds, int vibrato, float elasticity) {
  // The zero only fills the place of an end value, which Punch ignores.
  return Make(node, Scale(node), Vec2(0), seconds, Punch(Vec2(punch), seconds, vibrato, elasticity));
}

Tween TweenPunchRotation(Node& node, float punch, float seconds, int vibrato, float elasticity) {
  return Make(node, Rotation(node), 0.0f, seconds, Punch(punch, seconds, vibrato, elasticity));
}

Tween TweenLocalJump(Node& node, Vec2 to, float height, int jumps, float seconds) {
  const auto hop = [=](Vec2 start, Vec2 end, float fraction, Ease ease) {
    const float progress = Eased(ease, fraction);
    // Where in the present hop it is, from 0 up to 1. It is 0 again at the end, so the last hop
    // lands on `to`.
    const float arc = glm::fract(progress * static_cast<float>(jumps));
    // 4 * arc * (1 - arc) peaks at 1 in mid-hop: with two jumps of height 2, a progress of 0.25
    // gives an arc of 0.5 and a lift of 2.
    return Lerp(start, end, progress) + Vec2(0, 4 * height * arc * (1 - arc));
  };
  // Replaces the OutQuad default; a SetEase by the caller comes later and wins.
  return Make(node, LocalPosition(node), to, seconds, hop).SetEase(Ease::Linear);
}

Tween TweenPath(Node& node, std::vector<Vec2> points, float seconds) {
  // Must be read before `points` is moved from. An empty list makes at() throw std::out_of_range.
  const Vec2 to = points.at(points.size() - 1);
  auto follow = [points = std::move(points), line = std::vector<Vec2>()](Vec2 start, Vec2 /*end*/,
                                                                         float fraction, Ease ease) mutable {
    // Traced on the first Apply, as the start isn't known before Capture, and then kept for the
    // rest of the tween.
    if (line.empty()) {
      // A start that is already the first point isn't added again, which would make a span of no
      // length.
      if (points.front() != start) points.insert(points.begin(), start);
      line = TraceCurve(points);
    }
    return PointAlong(line, Eased(ease, fraction));
  };
  return Make(node, Position(node), to, seconds, std::move(follow));
}

Tween TweenColor(Tintable& target, Color to, float seconds) {
  const auto get = [&target] { return target.GetColor(); };
  const auto set = [&target](Color value) { target.SetColor(value); };
  // Tintable isn't itself an Object, so this casts across to the component's Object side and
  // throws std::bad_cast if it has none.
  return Make(dynamic_cast<Object&>(target), {get, set}, to, seconds);
}

Tween TweenAlpha(Tintable& target, float to, float seconds) {
  const auto get = [&target] { return target.Alpha(); };
  // Clamped so that an ease that overshoots can't push alpha out of range.
  const auto set = [&target](float value) { target.SetAlpha(Clamp01(value)); };
  return Make(dynamic_cast<Object&>(target), {get, set}, to, seconds);
}

Tween TweenNumber(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is fixed by the caller, so the getter just hands it back.
  return TweenProperty(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenProperty(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds) {
  return Make(owner, {std::move(get), std::move(set)}, to, seconds);
}

}  // namespace tilenook
