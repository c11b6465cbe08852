#include "engine/render/sorting.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace tilenook {
namespace {

std::vector<std::string> layers = {kDefaultSortingLayer};
std::vector<std::string> reportedNames;

}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
  if (!Contains(backToFront, kDefaultSortingLayer)) throw std::invalid_argument("No default sorting layer");
  layers = std::move(backToFront);
  ++version;
}

const std::vector<std::string>& SortingLayers::All() { return layers; }

int SortingLayers::Rank(std::string_view name) {
  if (const int rank = IndexOf(layers, name); rank >= 0) return rank;
  if (!Contains(reportedNames, name)) {
    reportedNames.emplace_back(name);
    Log::Error(fmt::format("There is no sorting layer \"{}\"", name));
  }
  return IndexOf(layers, kDefaultSortingLayer);
}

const std::string& SortingLayer::Kept(std::string_view name) {
  // A set, whose names stay where they are. Never freed, as static objects die in any order.
  static auto* names = new std::set<std::string, std::less<>>;
  // Builders set the same layer on one drawable after another.
  static const std::string* last = nullptr;
  if (last && *last == name) return *last;
  const auto found = names->find(name);
  last = found != names->end() ? &*found : &*names->emplace(name).first;
  return *last;
}

const std::string& SortingLayer::Default() {
  static const std::string& name = Kept(kDefaultSortingLayer);
  return name;
}

}  // namespace tilenook
