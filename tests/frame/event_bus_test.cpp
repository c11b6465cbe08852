/*
 * Sends events over the bus under a string name and checks which owners hear them. A listener is
 * reached only if both the name and the data type match and its owner is alive and still
 * subscribed.
 */
#include "frame/event_bus.h"

#include <gmock/gmock.h>

#include "support/expect_errors.h"

namespace tilenook {
namespace {

using EventBusData::CommitIdData;

TEST(EventBus, EachLivingOwnerGetsItsOwnCopyOnceWhateverTheOthersDo) {
  std::vector<std::string> heard;
  const auto listen = [&](CommitIdData data) { heard.push_back(std::move(data.commitIdStr)); };
  const Object thrower, twice, once, leaver;
  EventBus::Subscribe<CommitIdData>("id", thrower,
                                    [](const CommitIdData&) { throw std::runtime_error("broken"); });
  // One owner subscribes twice but must hear the event once, so "twice" and "once" together give
  // two entries.
  for (const Object* owner : {&twice, &twice, &once, &leaver})
    EventBus::Subscribe<CommitIdData>("id", *owner, listen);
  // The owner is a temporary that dies with this statement, which leaves its listener without a
  // living owner.
  EventBus::Subscribe<CommitIdData>("id", Object(), listen);
  EventBus::Unsubscribe<CommitIdData>("id", leaver);

  // Right name with another type, then right type under another name: neither may reach a
  // listener.
  EventBus::TriggerEvent("id", EventBusData::LevelCompleteData{});
  EventBus::TriggerEvent("other", CommitIdData{"no"});
  const ExpectErrors fromTheThrower(1);
  EventBus::TriggerEvent("id", CommitIdData{"abc"});
  EXPECT_THAT(heard, testing::ElementsAre("abc", "abc"));
}

}  // namespace
}  // namespace tilenook
