#pragma once

namespace tilenook {

// What has it ignores its buttons while the flag is set.
struct IBlockClick {
  bool isBlockClick = false;
};

}  // namespace tilenook
