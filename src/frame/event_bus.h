#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "frame/event_bus_data.h"

namespace tilenook {

// Publish and subscribe across subsystems. An event is its name together with its payload type. Each
// subscriber gets its own copy of the payload, and one that throws is logged while the others still run.
class EventBus {
 public:
  // An owner listens once per event, however often it subscribes, and until it is destroyed.
  template <typename T>
  static void Subscribe(std::string_view name, const Object& owner, std::function<void(T)> handler) {
    Add(name, typeid(T), owner, [handler](const void* payload) { handler(*static_cast<const T*>(payload)); });
  }

  template <typename T>
  static void Unsubscribe(std::string_view name, const Object& owner) {
    Remove(name, typeid(T), owner);
  }

  template <typename T>
  static void TriggerEvent(std::string_view name, const T& payload) {
    Publish(name, typeid(T), &payload);
  }

 private:
  static void Add(std::string_view name, const std::type_info& type, const Object& owner,
                  std::function<void(const void*)> handler);
  static void Remove(std::string_view name, const std::type_info& type, const Object& owner);
  static void Publish(std::string_view name, const std::type_info& type, const void* payload);
};

}  // namespace tilenook
