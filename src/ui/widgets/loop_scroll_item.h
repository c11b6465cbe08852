#pragma once

#include "engine/scene/component.h"

namespace tilenook {

class RecyclingList;

// The base of a cell of a recycling list.
class LoopScrollItem : public Component {
 public:
  // Makes the list tell each of its cells which entry it shows.
  static void Serve(RecyclingList& list);

  virtual void ScrollCellIndex(int /*idx*/) {}
};

}  // namespace tilenook
