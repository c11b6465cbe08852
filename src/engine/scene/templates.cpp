#include "engine/scene/templates.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"

namespace tilenook::Templates {

struct Entry {
  const std::string* name = nullptr;  // the key it is found by
  Builder build;
  Ref<Node> specimen;
  int spares = 0;
  Ref<Node> shelf;  // the spares while the scene keeps them, handed out newest first
};

namespace {

// Found by a hash, as the board instantiates effects by the hundred and their names share a long beginning.
using Entries = std::unordered_map<std::string, Entry, StringHash, std::equal_to<>>;
Entries entries;
// The node that holds every shelf, asleep, and the entries that have one.
Ref<Node> store;
std::vector<Entries::value_type*> stocked;
// Handed out in this frame. A frame that hands out more, such as a bomb mix's, builds no spare at its end,
// nor do the frames that follow it for a while: they are the mix's dearest, as its effects fly and the
// contents that it cleared are destroyed and freed.
int handedOut = 0;
constexpr int kBusyFrame = 8;
constexpr int kCalmFramesBeforeBuilding = 15;  // a quarter of a second at 60 frames a second
int calmFrames = kCalmFramesBeforeBuilding;

Entry& Require(std::string_view name) {
  const auto found = entries.find(name);
  if (found == entries.end()) throw std::invalid_argument("There is no template " + std::string(name));
  return found->second;
}

std::string CopyName(std::string_view name) { return std::string(LastSegment(name)) + "(Clone)"; }

void Stock(const std::string& name, Entry& entry) { entry.shelf->AddChild(CopyName(name), entry.build); }

Node* TakeSpare(const Entry& entry, const Node& parent) {
  // A spare was built without the rectangle that an interface node gives its children.
  if (!entry.shelf || entry.shelf->ChildCount() == 0 || parent.FindRect()) return nullptr;
  ++handedOut;
  return &entry.shelf->Child(entry.shelf->ChildCount() - 1);
}

}  // namespace

void Register(Template entry) {
  const auto [added, isNew] =
      entries.try_emplace(entry.name, Entry{.build = std::move(entry.build), .spares = entry.spares});
  if (!isNew) throw std::invalid_argument("There are two templates named " + entry.name);
  added->second.name = &added->first;
}

void Register(std::initializer_list<Template> list) {
  for (const Template& entry : list) Register(entry);
}

bool Exists(std::string_view name) { return entries.contains(name); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.first);
  std::ranges::sort(names);
  return names;
}

Node& Instantiate(std::string_view name, Node* parent, const Builder& adjust) {
  return Instantiate(Require(name), parent, adjust);
}

const Entry& Find(std::string_view name) { return Require(name); }

Node& Instantiate(const Entry& entry, Node* parent, const Builder& adjust) {
  Node& holder = parent ? *parent : Lifecycle::SceneRoot();
  if (Node* spare = TakeSpare(entry, holder)) return Lifecycle::Adopt(*spare, holder, adjust);
  return holder.AddChild(CopyName(*entry.name), [&](Node& copy) {
    entry.build(copy);
    if (adjust) adjust(copy);
  });
}

Node& Specimen(std::string_view name) {
  Entry& entry = Require(name);
  if (!entry.specimen) {
    entry.specimen = Lifecycle::SpecimenRoot().AddChild(std::string(LastSegment(name)), entry.build);
  }
  return *entry.specimen;
}

void KeepSpares() {
  if (store) return;
  store = Node::Create("Spares", [](Node& node) { node.SetActive(false); });
  stocked.clear();
  for (auto& named : entries) {
    auto& [name, entry] = named;
    if (entry.spares == 0) continue;
    entry.shelf = store->AddChild(name);
    for (int i = 0; i < entry.spares; ++i) Stock(name, entry);
    stocked.push_back(&named);
  }
}

void ReplaceSpare() {
  calmFrames =
      std::exchange(handedOut, 0) > kBusyFrame ? 0 : std::min(calmFrames + 1, kCalmFramesBeforeBuilding);
  if (calmFrames < kCalmFramesBeforeBuilding || !store) return;
  for (auto* named : stocked) {
    auto& [name, entry] = *named;
    if (entry.shelf->ChildCount() < entry.spares) return Stock(name, entry);
  }
}

}  // namespace tilenook::Templates
