#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace tilenook {

class Node;

// Behaviour attached to a node with Node::Add. Constructors only store their arguments: the node is
// not known yet. A hook that throws is logged and the frame goes on.
// Each begins on a cache line, so that its flags and the fields that a frame reads next share the fewest
// lines.
class alignas(64) Component : public Object {
 public:
  Node& GetNode() const { return *ownerNode; }
  const std::string& Name() const;

  // Whether it gets its enable and update hooks while the node is active.
  bool IsEnabled() const { return enabledSelf; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // What it is to drawing, which is asked of every component each frame.
  enum class DrawRole : uint8_t { None, Drawable, Modifier, Group };
  DrawRole GetDrawRole() const { return drawRole; }
  static constexpr DrawRole kDrawRole = DrawRole::None;  // A class that draws declares its own.

  // Removes this component, not its node, at the end of the frame or at once.
  void Remove();
  void RemoveNow();

  // Runs the first step at once. The routine stops when the node is deactivated or destroyed; on an
  // inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  // Inline, as deactivating a tree asks it of every component, and few have routines.
  void StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) StopStartedRoutines();
  }

  // Timers count scaled time, never fire inside the call, go on while the node is inactive and end with
  // this component.
  RoutineHandle CallLater(float delay, Action action);
  RoutineHandle CallRepeating(float delay, float interval, Action action);
  void CancelCalls();

 protected:
  // Inside Node::Add, whatever the node's state: for components that must work while still being built.
  virtual void OnAttach() {}
  // Once, when the node is first active. A tree that is built together is complete by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update, never inside the call that made or enabled the component.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  // After every update, routine and tween of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only after OnCreate.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Lifecycle;

  // The per-frame hooks that a class overrides, of which only those are called each frame, and whether it
  // overrides the first-run hook: a component that has none of them has nothing to start.
  enum Hooks : uint8_t { kUpdates = 1, kLateUpdates = 2, kStarts = 4 };
  using Hook = void (Component::*)();

  // Decided once per class, when one is added. Seen from here, a hook that T inherits is `&T::OnUpdate` of
  // this class's type; an override has the type of the class that declares it, or cannot be reached when kept
  // protected.
  template <typename T>
  static constexpr uint8_t HooksOf() {
    constexpr bool inheritsUpdate = requires {
      { &T::OnUpdate } -> std::same_as<Hook>;
    };
    constexpr bool inheritsLateUpdate = requires {
      { &T::OnLateUpdate } -> std::same_as<Hook>;
    };
    constexpr bool inheritsStart = requires {
      { &T::OnStart } -> std::same_as<Hook>;
    };
    return (inheritsUpdate ? 0 : kUpdates) | (inheritsLateUpdate ? 0 : kLateUpdates) |
           (inheritsStart ? 0 : kStarts);
  }

  void StopStartedRoutines();

  Node* ownerNode = nullptr;
  uint8_t hooks = 0;
  DrawRole drawRole = DrawRole::None;
  bool enabledSelf = true;
  bool wasCreated = false;
  bool wasStarted = false;
  bool isAwake = false;  // between OnEnable and OnDisable
  bool isListed = false;
  bool isDying = false;
  bool hasRoutines = false;
};

}  // namespace tilenook
