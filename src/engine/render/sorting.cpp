#include "engine/render/sorting.h"

#include <fmt/format.h>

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

}  // namespace tilenook
