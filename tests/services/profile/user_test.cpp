#include "services/profile/user.h"

#include <gmock/gmock.h>

#include "support/expect_errors.h"

namespace tilenook {
namespace {

TEST(FriendUser, StandsAtTheLevelAfterTheLastOneScored) {
  const auto user = FriendUser::DeserializeJSON(R"({"name": "Ada", "score": {"7": 0, "3": 120}})");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->Level(), 4);
  EXPECT_EQ(user->GetScore(3), 120);
  EXPECT_EQ(user->GetScore(5), 0);

  const ExpectErrors badLevel(1);
  EXPECT_FALSE(FriendUser::DeserializeJSON(R"({"score": {"x": 1}})"));
}

}  // namespace
}  // namespace tilenook
