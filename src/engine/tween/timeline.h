#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace tilenook {

// What a Tween handle refers to: the clock, loops and callbacks of one tween. A plain timeline plays
// its parts, which makes it a sequence, or a delayed call when it has none. Only tween/ includes this.
class Timeline {
 public:
  Timeline(const Object& target, double duration)
      : target(target.GetId()), duration(std::max(duration, 0.0)) {}
  virtual ~Timeline() = default;

  // Hands a timeline to the frame loop.
  static Tween Run(const std::shared_ptr<Timeline>& timeline);

  void Advance(float seconds);
  void Rewind();
  // Swaps the two ends and shows the new start.
  void Reverse();
  // Takes a tween over from the frame loop, and grows to hold it.
  void AddPart(double start, const std::shared_ptr<Timeline>& part);

  bool IsActive() const { return IsAlive() && !finished; }
  bool Matches(const TweenKey& key) const;
  // Visits this timeline and all within it.
  void Visit(const std::function<void(Timeline&)>& visitor);

  ObjectId target;
  TweenKey id;
  double duration;  // of one run
  double delay = 0;
  double lastAppended = 0;  // where Sequence::Join adds
  int loops = 1;
  Loop loopType = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool paused = false;
  bool killed = false;
  bool isPart = false;
  Action onStart, onUpdate, onLoop, onComplete;

 protected:
  // Reads the start value, once.
  virtual void Capture(bool /*swapEnds*/) {}
  // Sets the value for this fraction of one run.
  virtual void Apply(float /*fraction*/) {}

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsAlive() const { return !killed && target.IsAlive(); }
  void Seek(double time, bool notify);
  void Start(bool notify);
  void FinishRun(bool notify);
  void ShowRun(double fraction, bool notify);
  void SeekParts(double time, bool notify);
  void Reset();
  void ResetParts();
  void Notify(const Action& action, bool notify) const;

  std::vector<Part> parts;  // by start
  double elapsed = 0;
  double partsTime = 0;
  int64_t run = 0;
  bool captured = false;
  bool started = false;
  bool finished = false;
};

}  // namespace tilenook
