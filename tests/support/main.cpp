#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "support/expect_errors.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

// The engine logs a failure and carries on; a test must not pass over that.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { before = ExpectErrors::Unexpected(); }
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    EXPECT_EQ(ExpectErrors::Unexpected(), before) << "The test logged errors that it did not expect";
  }

  int before = 0;
};

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new tilenook::FailOnLoggedErrors);
  tilenook::Log::SetConsoleLevel(tilenook::LogLevel::Warning);
  // No test may touch a real player's files.
  const tilenook::TempFolder home;
  tilenook::Device::SetHomeFolder(home.Path());
  return RUN_ALL_TESTS();
}
