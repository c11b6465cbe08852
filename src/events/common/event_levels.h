#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/kit/xml.h"
#include "engine/storage/package.h"

namespace tilenook {

struct LevelDesign;

// The levels of an event: a `leveling` element that holds one `session` for each.
class EventLevels {
 public:
  // Nothing, after a warning, for a text without levels or with one that cannot be played.
  static std::optional<EventLevels> Parse(std::string_view text);
  // The same for the text of that name in a package, which may not have arrived.
  static std::optional<EventLevels> FromPackage(const PackageRef& package, const std::string& textName);

  int Count() const { return static_cast<int>(sessions.size()); }
  // Counting from 0. Throws when there is no such level.
  LevelDesign Design(int index) const;

 private:
  XmlDocument document;
  std::vector<XmlElement> sessions;
};

// Delivers the version of a package that the manifest names, or none when it cannot be had, and remembers it
// under the preferences of `StoredPackage(kind)`. Without a manifest it asks for one, and stays silent if
// that fails.
void FetchEventPackage(std::string name, std::string kind, std::function<void(const PackageRef&)> onLoaded);

}  // namespace tilenook
