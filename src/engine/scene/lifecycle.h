#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

// Owns the scene tree and decides when each component's hooks run. Internal to the engine.
class Lifecycle {
 public:
  // The hidden parent of the scene's top-level nodes, and its never active twin for specimens.
  static Node& SceneRoot();
  static Node& SpecimenRoot();

  // Runs the builder with the node asleep, then wakes the finished tree.
  static void Build(Node& node, const Builder& build);
  // Likewise for a tree built asleep elsewhere, which first moves under the parent.
  static Node& Adopt(Node& node, Node& parent, const Builder& adjust);
  // Likewise, but the children that the builder makes become top-level nodes before they wake.
  static void BuildScene(const Builder& build);

  // Runs whichever hooks a change of state has made due.
  static void Refresh(Node& node);
  static void Refresh(Component& component);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);

  // The phases of a frame. Components update in the order in which they were enabled.
  static void RunStartHooks();
  static void RunUpdateHooks();
  static void RunLateUpdateHooks();
  static void FinishFrame();
  // Frees at once what the last frames destroyed, as a change of scene does: the old scene is gone before the
  // new one is built.
  static void FreeDestroyed();

  static void NotifyPause(bool paused);
  static void NotifyQuit();

 private:
  static bool ShouldBeActive(const Node& node);
  static void Propagate(Node& node, std::vector<Ref<Component>>& affected);
  static void RunDueHooks(const std::vector<Ref<Component>>& components);
  static void RunCreateHook(Component& component);
  static void RunDestroyHook(Component& component);
  static void RunOnStarted(const std::vector<Ref<Component>>& list, void (Component::*hook)());
  static void List(Component& component);
  // Whether the update lists drop their sleepers at the end of this frame: when one is alive and asleep, or
  // when enough entries of destroyed ones have gathered.
  static bool ShouldPrune();
  static void RetireTree(Node& node);
};

}  // namespace tilenook
