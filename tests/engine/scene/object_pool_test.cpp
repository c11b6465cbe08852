/*
 * Takes copies from a pool of one, and checks that it grows when its copy is active and hands out
 * an inactive one again later.
 */
#include "engine/scene/object_pool.h"

#include <gtest/gtest.h>

namespace tilenook {
namespace {

TEST(ObjectPool, ReusesInactiveCopiesAndGrowsWhenAllAreOut) {
  Node& node = Node::Create("Coin Pool");
  auto& pool = node.Add<ObjectPool>(Template{"Coin", [](Node& coin) { coin.AddChild("Icon"); }}, 1);
  EXPECT_EQ(node.ChildCount(), 1);

  Node& first = pool.Take({1, 2}, 90);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(first.LocalPosition(), Vec2(1, 2));
  first.SetActive(true);
  Node& second = pool.Take({});
  EXPECT_NE(&second, &first);
  EXPECT_NE(second.Find("Icon"), nullptr);
  second.SetActive(true);

  pool.DeactivateAll();
  // Both copies are inactive now, but the first is marked for destruction, so Take has to pass it
  // over.
  first.Destroy();
  EXPECT_EQ(&pool.Take({}), &second);
}

}  // namespace
}  // namespace tilenook
