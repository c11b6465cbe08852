/*
 * Keeps the registered scenes and swaps one for another in two steps. Load only records a request,
 * and UpdateLoad later destroys the nodes not kept, builds the new scene and reports through the
 * SceneLoad shared with the caller.
 */
#include "engine/scene/scene.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace tilenook::Scene {
namespace {

struct Definition {
  std::string name;
  Builder build;
};

std::map<int, Definition> definitions;
std::shared_ptr<SceneLoad> pendingLoad;
int currentIndex = -1;

void DestroyTopLevel(bool evenIfKept) {
  for (Node* node : Top().Children()) {
    if (evenIfKept || !node->IsKeptAcrossScenes()) node->Destroy();
  }
  // Destroy waits for the end of a frame, so that end is run here, before anything new is built.
  Lifecycle::FinishFrame();
  Lifecycle::FreeDestroyed();
}

void Activate(int index) {
  DestroyTopLevel(false);
  // Set before the build, so that builders and waking components already see the new index.
  currentIndex = index;
  RunGuarded([&] { Lifecycle::BuildScene(definitions.at(index).build); });
}

std::vector<Node*> Collect(std::string Node::* field, std::string_view value) {
  std::vector<Node*> found;
  Top().Visit([&](Node& node) {
    // The walk begins at the hidden root, which is no scene node and must not be found.
    if (node.*field == value && &node != &Top()) found.push_back(&node);
  });
  return found;
}

Node* FirstOf(const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

void Register(int index, std::string name, Builder build) {
  definitions[index] = {std::move(name), std::move(build)};
}

std::shared_ptr<SceneLoad> Load(int index) {
  if (!definitions.contains(index)) throw std::invalid_argument("There is no scene " + std::to_string(index));
  // A second call before activation replaces the first request, whose isDone then stays false.
  pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.index = index});
  return pendingLoad;
}

int CurrentIndex() { return currentIndex; }
bool DrawsLeavingScene() { return !pendingLoad || pendingLoad->drawsLeavingScene; }
std::string CurrentName() { return currentIndex < 0 ? "" : definitions.at(currentIndex).name; }
Node& Top() { return Lifecycle::SceneRoot(); }

std::vector<Node*> FindAll(std::string_view name) { return Collect(&Node::name, name); }
Node* Find(std::string_view name) { return FirstOf(FindAll(name)); }
Node* FindWithTag(std::string_view tag) { return FirstOf(Collect(&Node::tag, tag)); }

void UpdateLoad() {
  if (!pendingLoad) return;
  pendingLoad->progress = SceneLoad::kHeld;
  if (!pendingLoad->allowActivation) return;
  // Cleared before activation, so that a Load called while the new scene wakes stays pending for
  // the next update.
  const auto load = std::exchange(pendingLoad, nullptr);
  Activate(load->index);
  load->progress = 1;
  load->isDone = true;
}

void DestroyEverything() { DestroyTopLevel(true); }

}  // namespace tilenook::Scene
