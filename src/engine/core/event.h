#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace tilenook {

// A list of listeners, called in subscription order. Raising works on a snapshot, so listeners may
// subscribe, unsubscribe, raise again or destroy the event. One that throws is logged and skipped.
template <typename... Parameters>
class Event {
 public:
  using Listener = std::function<void(Parameters...)>;

  // The subscription ends with its owner.
  void Subscribe(const Object& owner, Listener listener) {
    Keep([](const Subscription& entry) {
      return entry.owner.IsAlive();
    }).push_back({owner.GetId(), std::move(listener)});
  }

  // Replaces whatever the owner has subscribed, so that it listens exactly once.
  void Resubscribe(const Object& owner, Listener listener) {
    Unsubscribe(owner);
    Subscribe(owner, std::move(listener));
  }

  // Ends every subscription of this owner.
  void Unsubscribe(const Object& owner) {
    if (subscriptions) Keep([&](const Subscription& entry) { return entry.owner != owner.GetId(); });
  }

  void Clear() { subscriptions.reset(); }

  void Raise(Parameters... arguments) const {
    const auto snapshot = subscriptions;
    if (!snapshot) return;
    for (const Subscription& entry : *snapshot) {
      if (entry.owner.IsAlive()) RunGuarded([&] { entry.listener(arguments...); });
    }
  }

 private:
  struct Subscription {
    ObjectId owner;
    Listener listener;
  };
  using List = std::vector<Subscription>;

  // Filters the list, on a copy while a Raise is still walking it.
  template <typename Predicate>
  List& Keep(Predicate wanted) {
    if (subscriptions.use_count() != 1) {
      subscriptions = subscriptions ? std::make_shared<List>(*subscriptions) : std::make_shared<List>();
    }
    std::erase_if(*subscriptions, [&](const Subscription& entry) { return !wanted(entry); });
    return *subscriptions;
  }

  std::shared_ptr<List> subscriptions;
};

// An owner for subscriptions and timers that last as long as the process.
inline const Object& Forever() {
  static const auto* owner = new Object;
  return *owner;
}

}  // namespace tilenook
