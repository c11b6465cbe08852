#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace tilenook {

// Plays a board object's sounds by the names of its actions; every other name is ignored.
//
//   node.Add<ContentSound>(ContentSound::Map{{"Landing", "Sounds/SFX/chip_land"}});
class ContentSound final : public Component {
 public:
  using Map = OrderedMap<std::string, std::string>;  // to the names of AudioAssistant

  explicit ContentSound(Map clips, bool onlyDuringSession = false);

  void Play(std::string_view name) const;

 private:
  // Copies of a template share one map, as a board makes and frees its chips by the dozen and freeing the
  // names of each cost more than the rest of freeing a chip's sounds.
  std::shared_ptr<const Map> clips;
  bool onlyDuringSession;
};

}  // namespace tilenook
