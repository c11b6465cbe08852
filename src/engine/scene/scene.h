#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

// A scene load in progress. It stops at kHeld until activation is allowed.
struct SceneLoad {
  static constexpr float kHeld = 0.9f;

  int index = 0;
  float progress = 0;
  bool allowActivation = true;
  // Cleared once something covers the whole view: the nodes that the load will destroy are then not drawn.
  bool drawsLeavingScene = true;
  bool isDone = false;
};

// The one loaded scene, together with the nodes kept across scenes.
namespace Scene {

// The builder's children become the scene's top-level nodes, and all wake together.
void Register(int index, std::string name, Builder build);

// Starts a load, which replaces the scene at the start of a later frame.
std::shared_ptr<SceneLoad> Load(int index);

int CurrentIndex();  // -1 before the first scene
// False while a load holds the scene that it will replace out of sight.
bool DrawsLeavingScene();
std::string CurrentName();

// The parent of all top-level nodes, for walking the whole scene.
Node& Top();

// Searches see active nodes only, in hierarchy order.
std::vector<Node*> FindAll(std::string_view name);
Node* Find(std::string_view name);
Node* FindWithTag(std::string_view tag);

template <typename T>
T* FindComponent() {
  return Top().GetInChildren<T>();
}

template <typename T>
std::vector<T*> FindComponents() {
  return Top().GetAllInChildren<T>();
}

// Called by the frame loop.
void UpdateLoad();
void DestroyEverything();

}  // namespace Scene
}  // namespace tilenook
