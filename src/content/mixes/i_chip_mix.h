#pragma once

#include <string>

#include "board/kit/i_live_content.h"
#include "board/kit/int2.h"

namespace tilenook {

class IChip;
class IEffect;

// What two power-ups do together. A rule emits it, prepares it, removes the chips and activates it, all in
// one frame. It holds the board still while it runs, and then kills itself.
class IChipMix : public ILiveContent {
 public:
  // Centres it on the second chip's cell.
  virtual void Prepare(IChip& first, IChip& second);
  void SetEmitPosition(int2 cell) { position = cell; }
  void Activate() { StartRoutine(Process()); }

  std::string mixEffect;  // the name of an IEffect template, or empty

 protected:
  virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}
  virtual Routine Destroying() = 0;

  int2 position;

 private:
  Routine Process();
};

}  // namespace tilenook
