/*
 * Delivers payloads to subscribers kept in one table under the event's name and payload type. The
 * header's templates pass the payload as a void pointer along with its typeid, and the key makes
 * sure that a handler casts it back to the type it was published with. Publishing another type
 * under a known name is a different event.
 */
#include "frame/event_bus.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "engine/core/log.h"

namespace tilenook {
namespace {

struct Subscriber {
  ObjectId owner;
  std::function<void(const void*)> handler;
};

using EventKey = std::pair<std::string, std::type_index>;

std::map<EventKey, std::vector<Subscriber>> events;

}  // namespace

void EventBus::Add(std::string_view name, const std::type_info& type, const Object& owner,
                   std::function<void(const void*)> handler) {
  auto& subscribers = events[EventKey(name, type)];
  // Subscribing again replaces the owner's earlier handler and moves it to the end of the order.
  // Entries of destroyed owners go in the same sweep.
  std::erase_if(subscribers,
                [&](const Subscriber& old) { return old.owner == owner.GetId() || !old.owner.IsAlive(); });
  subscribers.push_back({owner.GetId(), std::move(handler)});
  Log::Info(fmt::format("[EventBus] Event : {}\nSubscribe Success", name));
}

void EventBus::Remove(std::string_view name, const std::type_info& type, const Object& owner) {
  const auto event = events.find(EventKey(name, type));
  if (event == events.end()) {
    // Reached only if this name and type never had a subscriber, as an emptied list stays in the
    // table.
    Log::Warning(fmt::format("[EventBus] Event : {}\n There is no event registered with this name", name));
  } else if (std::erase_if(event->second,
                           [&](const Subscriber& entry) { return entry.owner == owner.GetId(); })) {
    Log::Info(fmt::format("[EventBus] Event : {}\nUnSubscribe Success", name));
  } else {
    Log::Warning(fmt::format("[EventBus] This delegate is not registered in {} Event", name));
  }
}

void EventBus::Publish(std::string_view name, const std::type_info& type, const void* payload) {
  Log::Info(fmt::format("[EventBus] Triggered Event Name : {}", name));
  const auto event = events.find(EventKey(name, type));
  if (event == events.end()) {
    Log::Warning(fmt::format("[EventBus] No Event subscribed : (Event:{})", name));
    return;
  }

  int errorCount = 0;
  // A copy, because a handler may subscribe or unsubscribe and so change the vector during the
  // loop. A subscriber removed meanwhile is still called this time if its owner lives.
  const std::vector<Subscriber> snapshot = event->second;
  for (const Subscriber& subscriber : snapshot) {
    try {
      // Asked just before each call, since an earlier handler may have destroyed this owner.
      if (subscriber.owner.IsAlive()) subscriber.handler(payload);
    } catch (const std::exception& error) {
      Log::Error(fmt::format("[EventBus] Event {} error. Error Count : {}. Ex : {}", name, ++errorCount,
                             error.what()));
    }
  }
}

}  // namespace tilenook
