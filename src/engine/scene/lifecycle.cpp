#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <deque>
#include <iterator>

#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace tilenook {
namespace {

struct Lists {
  // Only the components whose class overrides the hook, in the order in which they were enabled.
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> lateUpdating;
  std::vector<Ref<Component>> starting;
  // Listed ones that went to sleep in this frame. One that is still asleep at the end of the frame leaves
  // both lists then, and takes its place at the end when it wakes. Most were destroyed: their entries only
  // test false and are pruned a batch at a time, as walking both lists in each frame in which one dies cost
  // as much as the dying.
  std::vector<Ref<Component>> slept;
  size_t deadEntries = 0;  // Counted as they are seen, so an upper bound: pruning needs no exact figure.
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  // Destroyed, oldest first, but callers further up the stack may still read them until the frame ends. They
  // are freed from the end of the next frame on, so that the frame of a bomb mix, which destroys dozens of
  // chips, does not also free them, and a share of them a frame, as the effects of a mix end together and
  // freeing all their blocks at once costs as much as drawing a frame.
  struct Remains {
    std::unique_ptr<Object> object;
    int64_t frame;  // When it was destroyed.
  };
  std::deque<Remains> remains;
  size_t remainsOfEarlierFrames = 0;  // At the front.
  std::vector<Remains> freeing;       // Only for its room.
};

Lists& GetLists() {
  static auto* lists = new Lists;
  return *lists;
}

// Frees at least a few of the objects destroyed before this frame, and a share of many, so that what a bomb
// mix destroyed at once is freed over several frames while a steady stream is freed as it comes; none is
// kept longer than a few frames, as holding them longer raised the peak memory. They leave the list before
// their destructors run, which may destroy more.
void FreeSomeRemains(Lists& lists) {
  constexpr size_t kFewest = 2;
  constexpr size_t kShare = 16;  // One in this many.
  constexpr int64_t kMostFramesKept = 8;
  size_t count =
      std::min(lists.remainsOfEarlierFrames, std::max(kFewest, lists.remainsOfEarlierFrames / kShare));
  const int64_t overdue = Time::FrameCount() - kMostFramesKept;
  while (count < lists.remainsOfEarlierFrames && lists.remains[count].frame <= overdue) ++count;
  const auto freed = lists.remains.begin() + static_cast<std::ptrdiff_t>(count);
  lists.freeing.assign(std::make_move_iterator(lists.remains.begin()), std::make_move_iterator(freed));
  lists.remains.erase(lists.remains.begin(), freed);
  lists.remainsOfEarlierFrames = lists.remains.size();
  lists.freeing.clear();
}

// The most components that a kept list holds room for.
constexpr size_t kLargestKeptList = 256;

// The components that one change of state affects, in a list that keeps its room for the next change of the
// same depth: a bomb mix wakes and destroys a hundred small trees, and making room for each list cost more
// than the rest of switching the tree. A hook may change another tree meanwhile, which then takes the next
// list.
class ComponentList {
 public:
  ComponentList() {
    auto& lists = Lists();
    if (depth == lists.size()) lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
    list = lists[depth++].get();
  }
  ~ComponentList() {
    --depth;
    if (list->capacity() > kLargestKeptList) *list = {};
    list->clear();
  }
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;

  std::vector<Ref<Component>>& operator*() { return *list; }

 private:
  static std::vector<std::unique_ptr<std::vector<Ref<Component>>>>& Lists() {
    static auto* lists = new std::vector<std::unique_ptr<std::vector<Ref<Component>>>>;
    return *lists;
  }
  static inline size_t depth = 0;

  std::vector<Ref<Component>>* list;
};

// Those destroyed meanwhile wait for the next call, and the list keeps its room, as a bomb mix destroys
// dozens.
template <typename T>
void DestroyAll(std::vector<Ref<T>>& doomed) {
  std::vector<Ref<T>> now;
  now.swap(doomed);
  for (const Ref<T>& object : now) {
    if (object) Lifecycle::DestroyNow(*object);
  }
  now.clear();
  if (doomed.empty()) doomed.swap(now);
}

// Parents first, as Node::Visit goes.
void AppendComponentsUnder(const Node& node, Search search, std::vector<Ref<Component>>& found) {
  for (Component* component : node.Components()) found.emplace_back(component);
  for (const Node* child : node.Children()) {
    if (search == Search::All || child->IsActive()) AppendComponentsUnder(*child, search, found);
  }
}

std::vector<Ref<Component>> ComponentsUnder(const Node& node, Search search) {
  std::vector<Ref<Component>> found;
  AppendComponentsUnder(node, search, found);
  return found;
}

}  // namespace

Node& Lifecycle::SceneRoot() {
  static Node* root = [] {
    auto* node = new Node("");
    node->activeInHierarchy = true;
    return node;
  }();
  return *root;
}

Node& Lifecycle::SpecimenRoot() {
  static auto* root = new Node("");
  return *root;
}

void Lifecycle::Build(Node& node, const Builder& build) {
  node.dormant = true;
  try {
    if (build) build(node);
  } catch (...) {
    DestroyNow(node);
    throw;
  }
  node.dormant = node.isDying;
  Refresh(node);
}

Node& Lifecycle::Adopt(Node& node, Node& parent, const Builder& adjust) {
  node.dormant = true;
  node.SetParent(parent);
  Build(node, adjust);
  return node;
}

void Lifecycle::BuildScene(const Builder& build) {
  Node& holder = SpecimenRoot().AddChild("Scene", build);
  std::vector<Ref<Component>> affected;
  for (Node* node : std::exchange(holder.children, {})) {
    node->parent = &SceneRoot();
    SceneRoot().children.push_back(node);
    Propagate(*node, affected);
  }
  DestroyNow(holder);
  RunDueHooks(affected);
}

void Lifecycle::Refresh(Node& node) {
  // Most calls change nothing, such as a move between two active parents.
  if (ShouldBeActive(node) == node.activeInHierarchy) return;
  // The flags change first, so that every hook sees the whole tree in its new state.
  ComponentList affected;
  Propagate(node, *affected);
  RunDueHooks(*affected);
}

void Lifecycle::RunDueHooks(const std::vector<Ref<Component>>& components) {
  for (const auto& component : components) {
    if (component) RunCreateHook(*component);
  }
  for (const auto& component : components) {
    if (component) Refresh(*component);
  }
}

bool Lifecycle::ShouldBeActive(const Node& node) {
  return node.activeSelf && !node.dormant && node.parent->activeInHierarchy;
}

void Lifecycle::Propagate(Node& node, std::vector<Ref<Component>>& affected) {
  const bool active = ShouldBeActive(node);
  if (std::exchange(node.activeInHierarchy, active) == active) return;
  for (Component* component : node.components) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(component);
  }
  for (Node* child : node.children) Propagate(*child, affected);
}

void Lifecycle::RunCreateHook(Component& component) {
  if (component.wasCreated || component.isDying || !component.ownerNode->activeInHierarchy) return;
  component.wasCreated = true;
  RunGuarded([&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
  RunCreateHook(component);
  const bool awake = component.enabledSelf && component.ownerNode->activeInHierarchy && !component.isDying;
  if (std::exchange(component.isAwake, awake) == awake) return;
  if (!awake) {
    if (component.isListed) GetLists().slept.emplace_back(component);
    RunGuarded([&] { component.OnDisable(); });
    return;
  }
  if (!std::exchange(component.isListed, true)) List(component);
  if (!component.wasStarted && component.hooks) GetLists().starting.emplace_back(component);
  RunGuarded([&] { component.OnEnable(); });
}

void Lifecycle::DestroyLater(Node& node) {
  if (!std::exchange(node.destroyRequested, true)) GetLists().doomedNodes.emplace_back(node);
}

void Lifecycle::DestroyLater(Component& component) { GetLists().doomedComponents.emplace_back(component); }

void Lifecycle::DestroyNow(Node& node) {
  if (node.isDying || !node.GetId().IsAlive()) return;
  node.isDying = node.destroyRequested = node.dormant = true;
  Refresh(node);
  ComponentList doomed;
  AppendComponentsUnder(node, Search::All, *doomed);
  for (const auto& component : *doomed) {
    if (component) RunDestroyHook(*component);
  }
  // A hook may have destroyed an ancestor, which then took this node along.
  if (!node.GetId().IsAlive()) return;
  RetireTree(node);
  // Stops at the node: a board's effects are destroyed by the hundred, oldest first, under one parent.
  RemoveFirst(node.parent->children, &node);
  GetLists().remains.push_back({std::unique_ptr<Object>(&node), Time::FrameCount()});
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.isDying) return;
  RunDestroyHook(component);
  if (!component.GetId().IsAlive()) return;
  component.Retire();
  Node& node = *component.ownerNode;
  if (node.rect == &component) node.rect = nullptr;
  std::erase(node.components, &component);
  std::erase(node.drawingComponents, &component);
  GetLists().remains.push_back({std::unique_ptr<Object>(&component), Time::FrameCount()});
}

void Lifecycle::RunDestroyHook(Component& component) {
  if (std::exchange(component.isDying, true)) return;
  if (component.isAwake) Refresh(component);  // only to send it to sleep: a dying one gets no create hook
  component.StopAllRoutines();
  if (component.wasCreated) RunGuarded([&] { component.OnDestroy(); });
}

void Lifecycle::RetireTree(Node& node) {
  node.Retire();
  node.isDying = node.destroyRequested = true;
  for (Component* component : node.components) component->Retire();
  for (Node* child : node.children) RetireTree(*child);
}

void Lifecycle::RunStartHooks() {
  // Components that these hooks make join the list and are started in the same pass. The list keeps its room.
  std::vector<Ref<Component>>& starting = GetLists().starting;
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (!component || !component->isAwake || std::exchange(component->wasStarted, true)) continue;
    RunGuarded([&] { component->OnStart(); });
  }
  starting.clear();
}

void Lifecycle::RunUpdateHooks() { RunOnStarted(GetLists().updating, &Component::OnUpdate); }
void Lifecycle::RunLateUpdateHooks() { RunOnStarted(GetLists().lateUpdating, &Component::OnLateUpdate); }

void Lifecycle::RunOnStarted(const std::vector<Ref<Component>>& list, void (Component::*hook)()) {
  // Components enabled by these hooks join the list, and wait for the next frame.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->isAwake && component->wasStarted) RunGuarded([&] { (component->*hook)(); });
  }
}

void Lifecycle::List(Component& component) {
  if (component.hooks & Component::kUpdates) GetLists().updating.emplace_back(component);
  if (component.hooks & Component::kLateUpdates) GetLists().lateUpdating.emplace_back(component);
}

void Lifecycle::FinishFrame() {
  Lists& lists = GetLists();
  while (!lists.doomedNodes.empty() || !lists.doomedComponents.empty()) {
    DestroyAll(lists.doomedComponents);
    DestroyAll(lists.doomedNodes);
  }
  if (ShouldPrune()) {
    for (auto* list : {&lists.updating, &lists.lateUpdating}) {
      std::erase_if(*list, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && !component->isAwake) component->isListed = false;
        return !component || !component->isListed;
      });
    }
    lists.deadEntries = 0;
  }
  FreeSomeRemains(lists);
}

bool Lifecycle::ShouldPrune() {
  constexpr size_t kMostDeadEntries = 128;
  Lists& lists = GetLists();
  bool oneAsleep = false;
  for (const Ref<Component>& entry : lists.slept) {
    const Component* component = entry.Get();
    if (!component) ++lists.deadEntries;
    oneAsleep |= component && !component->isAwake;
  }
  lists.slept.clear();
  return oneAsleep || lists.deadEntries > kMostDeadEntries;
}

void Lifecycle::FreeDestroyed() {
  GetLists().remains.clear();
  GetLists().remainsOfEarlierFrames = 0;
}

void Lifecycle::NotifyPause(bool paused) {
  for (const auto& component : ComponentsUnder(SceneRoot(), Search::Active)) {
    if (component) RunGuarded([&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::NotifyQuit() {
  for (const auto& component : ComponentsUnder(SceneRoot(), Search::Active)) {
    if (component) RunGuarded([&] { component->OnApplicationQuit(); });
  }
}

}  // namespace tilenook
