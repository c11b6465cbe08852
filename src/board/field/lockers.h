#pragma once

#include <algorithm>
#include <vector>

#include "board/kit/i_live_content.h"

namespace tilenook {

// The live objects that hold the board back. One that is killed or destroyed no longer does.
class Lockers {
 public:
  void Add(ILiveContent& locker) {
    std::erase(lockers, nullptr);
    lockers.emplace_back(locker);
  }
  void Remove(const ILiveContent& locker) { std::erase(lockers, &locker); }
  void Clear() { lockers.clear(); }

  bool Any() const {
    return std::ranges::any_of(lockers, [](const auto& locker) { return locker && !locker->IsKilled(); });
  }

 private:
  std::vector<Ref<ILiveContent>> lockers;
};

}  // namespace tilenook
