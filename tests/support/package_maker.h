#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tilenook {

using NamedBytes = std::vector<std::pair<std::string, std::string>>;

// A zip of exactly these entries.
std::string MakeZip(const NamedBytes& entries);
// A package of these files, in this order.
std::string MakePackage(NamedBytes files);
// The manifest package that lists these packages.
std::string MakeManifest(const NamedBytes& packages);

}  // namespace tilenook
