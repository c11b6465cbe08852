/*
 * Keeps the board's templates in the order of their registration and copies them by name. Register
 * files each one under a prefixed path and remembers its bare name. Find resolves a bare name to
 * specimen and entry and caches both, for the emitting functions to copy from. Emitted copies pass
 * through ILiveContent::Add, whereas GetItem leaves that step out.
 */
#include "board/kit/content.h"

#include <unordered_map>

#include "engine/core/strings.h"

namespace tilenook {
namespace {

std::vector<std::string> names;
std::vector<Node*> prefabs;

// The board's names stay apart from those of windows and other templates.
std::string PathOf(std::string_view key) { return "Board/" + std::string(key); }

struct Known {
  Node* prefab;
  const Templates::Entry* entry;
};

// Asked twice for each effect that a chip leaves behind. A prefab lasts for the whole run.
const Known* Find(std::string_view key) {
  // Elements of an unordered_map keep their address when it grows, so Find may hand out pointers
  // into it. A miss is not cached: a name registered later is still found.
  static auto& known = *new std::unordered_map<std::string, Known, StringHash, std::equal_to<>>;
  if (const auto found = known.find(key); found != known.end()) return &found->second;
  const std::string path = PathOf(key);
  if (!Templates::Exists(path)) return nullptr;
  return &known.emplace(key, Known{&Templates::Specimen(path), &Templates::Find(path)}).first->second;
}

Node& EmitCopy(const Known& known, Node* parent) {
  // The name and the link to the specimen are set through the callback, ahead of Add, which runs
  // Initialize.
  Node& copy = Templates::Instantiate(*known.entry, parent, [prefab = known.prefab](Node& node) {
    node.name = prefab->name;
    node.Require<ILiveContent>().original = prefab;
  });
  ILiveContent::Add(copy.Require<ILiveContent>());
  return copy;
}

}  // namespace

void Content::Register(const std::vector<Template>& templates) {
  for (const Template& entry : templates) {
    Templates::Register(Template{PathOf(entry.name), entry.build, entry.spares});
    names.push_back(entry.name);
  }
}

const std::vector<Node*>& Content::Prefabs() {
  // Built on first use: builders load sprites, which is not yet possible when they are registered.
  while (prefabs.size() < names.size()) prefabs.push_back(GetPrefab(names[prefabs.size()]));
  return prefabs;
}

Node* Content::GetPrefab(std::string_view key) {
  const Known* known = Find(key);
  return known ? known->prefab : nullptr;
}

Node* Content::GetItem(std::string_view key) {
  const std::string path = PathOf(key);
  return Templates::Exists(path) ? &Templates::Instantiate(path) : nullptr;
}

Node* Content::GetItem(std::string_view key, Vec2 position, float rotation) {
  Node* item = GetItem(key);
  if (!item) return nullptr;
  item->SetPosition(position);
  item->SetRotation(rotation);
  return item;
}

Node& Content::EmitNode(std::string_view name, Node* parent) {
  const Known* known = Find(name);
  if (!known) {
    throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
  }
  return EmitCopy(*known, parent);
}

// The condition is asked of the specimen, so a refusal costs no copy.
Node* Content::EmitNodeIf(std::string_view name, Node* parent, bool (*wanted)(const Node& prefab)) {
  const Known* known = Find(name);
  return known && wanted(*known->prefab) ? &EmitCopy(*known, parent) : nullptr;
}

const std::string& Content::TemplateName(const ILiveContent& reference) {
  if (reference.original) return reference.original->name;
  // Without an original, the reference has to be the very specimen that its name leads to. A copy
  // from GetItem fails here, because its changed name finds no template.
  if (GetPrefab(reference.Name()) != &reference.GetNode()) {
    throw std::invalid_argument(
        "This is a wrong reference. Use only original references from Content manager or instances which was "
        "created by original reference.");
  }
  return reference.Name();
}

}  // namespace tilenook
