#pragma once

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

  explicit ContentSound(Map clips, bool onlyDuringSession = false)
      : clips(std::move(clips)), onlyDuringSession(onlyDuringSession) {}

  void Play(std::string_view name) const;

 private:
  Map clips;
  bool onlyDuringSession;
};

}  // namespace tilenook
