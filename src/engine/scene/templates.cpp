#include "engine/scene/templates.h"

#include <map>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"

namespace tilenook::Templates {
namespace {

struct Entry {
  Builder build;
  Ref<Node> specimen;
};

std::map<std::string, Entry, std::less<>> entries;

Entry& Require(std::string_view name) {
  const auto found = entries.find(name);
  if (found == entries.end()) throw std::invalid_argument("There is no template " + std::string(name));
  return found->second;
}

}  // namespace

void Register(Template entry) {
  if (!entries.try_emplace(entry.name, Entry{.build = std::move(entry.build)}).second) {
    throw std::invalid_argument("There are two templates named " + entry.name);
  }
}

void Register(std::initializer_list<Template> list) {
  for (const Template& entry : list) Register(entry);
}

bool Exists(std::string_view name) { return entries.contains(name); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.first);
  return names;
}

Node& Instantiate(std::string_view name, Node* parent, const Builder& adjust) {
  const Entry& entry = Require(name);
  Node& holder = parent ? *parent : Lifecycle::SceneRoot();
  return holder.AddChild(std::string(LastSegment(name)) + "(Clone)", [&](Node& copy) {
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

}  // namespace tilenook::Templates
