#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace tilenook {

// Any logged error or exception fails a test, except in the scope of one of these.
class ExpectErrors {
 public:
  static constexpr int kAtLeastOne = -1;

  explicit ExpectErrors(int count = kAtLeastOne) : expected(count) {}
  ~ExpectErrors() {
    const int logged = Unexpected() - before;
    excused += logged;
    EXPECT_TRUE(expected == kAtLeastOne ? logged > 0 : logged == expected) << logged << " errors were logged";
  }
  ExpectErrors(const ExpectErrors&) = delete;
  ExpectErrors& operator=(const ExpectErrors&) = delete;

  static int Unexpected() { return Log::ErrorCount() - excused; }

 private:
  static inline int excused = 0;
  int expected;
  int before = Unexpected();
};

}  // namespace tilenook
