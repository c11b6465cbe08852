#pragma once

#include "content/effects/collection_effect.h"

namespace tilenook {

class Clip;

// A collected item that first plays its clip "OnAwake" where it is, and only then sets off. Play goes on
// meanwhile.
class PopOutEffect final : public CollectionEffect {
 public:
  static void Build(Node& node, const Clip& onAwake);

 private:
  void Launch() override { StartRoutine(PopOut()); }
  Vec2 GetNewPosition(Vec2 destination) override;
  Routine PopOut();
};

}  // namespace tilenook
