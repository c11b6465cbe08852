/*
 * Checks how an event behaves when its listeners change it while it is being raised: by
 * subscribing, unsubscribing, throwing, raising it again, or destroying the event or an owner.
 * Most results are read from a string that the listeners append to, so it shows both who was
 * called and in what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "support/expect_errors.h"

namespace tilenook {
namespace {

TEST(Event, ChangesDuringDispatchCountFromTheNextOne) {
  Event<int> event;
  const Object a, b, c;
  std::string heard;
  event.Subscribe(a, [&](int) {
    event.Unsubscribe(a);
    event.Unsubscribe(b);
    event.Subscribe(c, [&](int) { heard += "c"; });
    heard += "a";
  });
  event.Subscribe(b, [&](int) { heard += "b"; });
  // The first raise still reaches b, though a has just removed it, and leaves out c, giving "ab";
  // the second reaches c alone.
  event.Raise(0);
  event.Raise(0);
  EXPECT_EQ(heard, "abc");
}

TEST(Event, IsReentrantAndSurvivesThrowingListenersAndItsOwnEnd) {
  auto event = std::make_unique<Event<int>>();
  std::string heard;
  event->Subscribe(Forever(), [&](int depth) {
    if (depth == 1) throw std::runtime_error("expected");
    event->Raise(1);
    // The outer dispatch is still running here and must yet call the second listener with 0, after
    // the inner one gave it 1.
    event.reset();
  });
  event->Subscribe(Forever(), [&](int depth) { heard += std::to_string(depth); });
  const ExpectErrors errors(1);
  event->Raise(0);
  EXPECT_EQ(heard, "10");
}

TEST(Event, SubscriptionEndsWithItsOwnerEvenMidDispatch) {
  Event<> event;
  auto owner = std::make_unique<Object>();
  event.Subscribe(Forever(), [&] { owner.reset(); });
  event.Subscribe(*owner, [] { FAIL(); });
  event.Raise();
}

}  // namespace
}  // namespace tilenook
