#pragma once

#include "board/kit/i_live_content.h"
#include "board/level/level_design.h"

namespace tilenook {

// A change to a whole board, emitted once for each extension that the level names.
class ILevelExtension : public ILiveContent {
 public:
  virtual void Setup(const LevelExtensionInfo& settings) = 0;
  virtual void Serialize(XmlWriter::Element element) const { info.Serialize(element); }
  virtual void Deserialize(XmlElement element, LevelExtensionInfo& settings) const {
    settings.Deserialize(element);
  }

  LevelExtensionInfo info;
};

}  // namespace tilenook
