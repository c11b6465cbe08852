#pragma once

#include "board/kit/i_live_content.h"

namespace tilenook {

// The two bars that mark the rows in play on a tall level, and glide after them.
class DeepLevelEdges final : public ILiveContent {
 public:
  void Initialize() override;

  Ref<Node> top;
  Ref<Node> bottom;

 private:
  Routine FollowActiveArea();
  void Approach(float step);
};

}  // namespace tilenook
