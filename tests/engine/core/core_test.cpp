#include <gmock/gmock.h>

#include <bit>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/cached_cast.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/maths.h"
#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "support/frames.h"

namespace tilenook {
namespace {

TEST(Numbers, HalvesRoundToEvenAndOnlyAWholeNumberParses) {
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5), RoundToInt(-2.5f)}),
              testing::ElementsAre(0, 2, 2, -2));
  EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
  for (const char* text : {"", "1,5", "1x", "+-1", "nan", "inf", "1e99"})
    EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_FALSE(ParseInt("2147483648"));
}

// What is drawn must not depend on whether the sine and the cosine are found together, on any processor.
TEST(Numbers, ADirectionIsTheCosineAndTheSineOfItsAngle) {
  for (int step = -400000; step <= 400000; ++step) {
    const float degrees = static_cast<float>(step) / 512 + static_cast<float>(step % 7) * 1e-3f;
    const Vec2 direction = DirectionOf(degrees);
    ASSERT_EQ(std::bit_cast<uint32_t>(direction.x), std::bit_cast<uint32_t>(std::cos(ToRadians(degrees))))
        << degrees;
    ASSERT_EQ(std::bit_cast<uint32_t>(direction.y), std::bit_cast<uint32_t>(std::sin(ToRadians(degrees))))
        << degrees;
  }
}

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Interface {
  virtual ~Interface() = default;
  int interface = 1;
};
struct First : Interface, Base {};   // The interface before the base, so that it lies before the `Base` part.
struct Second : Base, Interface {};  // And after it.
struct Derived : Second {};
struct Neither : Base {};

// Every class is asked again after the others, so that no class is given another's answer or offset.
TEST(CachedCast, FindsTheInterfaceWhereverItLiesInEachClass) {
  First first;
  Second second;
  Derived derived;
  Neither neither;
  const std::array<Base*, 4> objects{&first, &second, &derived, &neither};
  for (int round = 0; round < 2; ++round) {
    for (Base* object : objects) {
      EXPECT_EQ(CachedCast<Interface>(*object), dynamic_cast<Interface*>(object)) << typeid(*object).name();
      const Base& constant = *object;
      EXPECT_EQ(CachedCast<const Interface>(constant), dynamic_cast<const Interface*>(&constant));
    }
  }
  EXPECT_EQ(CachedCast<Interface>(static_cast<Base&>(neither)), nullptr);
  EXPECT_EQ(CachedCast<Interface>(static_cast<Base&>(first))->interface, 1);
}

// Many more classes than a table has sets, so that classes share sets and push each other out, in an order
// that meets each set's second place as well as its first.
template <int N>
struct Numbered : std::conditional_t<N % 3 == 0, Second, Neither> {};

template <int... N>
std::vector<std::unique_ptr<Base>> OneOfEach(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<Base>> objects;
  (objects.push_back(std::make_unique<Numbered<N>>()), ...);
  return objects;
}

TEST(CachedCast, ClassesThatShareAPlaceKeepTheirOwnAnswers) {
  const auto objects = OneOfEach(std::make_integer_sequence<int, 250>{});
  for (const int stride : {1, 7, 1}) {
    for (size_t step = 0; step < objects.size(); ++step) {
      Base* object = objects[step * stride % objects.size()].get();
      ASSERT_EQ(CachedCast<Interface>(*object), dynamic_cast<Interface*>(object)) << typeid(*object).name();
    }
  }
}

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
  OrderedMap<int, char> map;
  for (const int key : {3, 1, 2, 3}) map[key] = 'x';
  map.erase(1);
  map[1] = 'y';
  EXPECT_THAT(std::vector(map.begin(), map.end()),
              testing::ElementsAre(testing::Pair(3, 'x'), testing::Pair(2, 'x'), testing::Pair(1, 'y')));
}

TEST(MainThreadQueue, RunsInTheFrameAllThatOtherThreadsPostMeanwhile) {
  constexpr int kPosts = 2000;
  int ran = 0;
  const auto post = [&, main = std::this_thread::get_id()] {
    for (int i = 0; i < kPosts; ++i)
      MainThreadQueue::Post([&ran, main] { ran += std::this_thread::get_id() == main; });
  };
  {
    const std::jthread first(post), second(post);
    RunFrames(100);
  }
  RunFrames();
  EXPECT_EQ(ran, 2 * kPosts);
}

}  // namespace
}  // namespace tilenook
