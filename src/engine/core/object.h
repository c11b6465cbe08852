#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tilenook {

// Names an Object without pointing at it. A default id names nothing.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

// The base of everything that a Ref can refer to or that can own a subscription, a tween or a timer:
// nodes, components, and any plain class that derives from it.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId GetId() const { return objectId; }

  // Wraps a callback that captures `this`, so that it does nothing once this object is gone.
  template <typename Callback>
  auto IfAlive(Callback callback) const {
    return [id = objectId, callback = std::move(callback)](auto&&... arguments) mutable {
      if (id.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  // Makes every Ref to this object test false while its memory is still there.
  void Retire();

 private:
  ObjectId objectId;
};

namespace detail {

// The current generation of every object slot. Never freed, as static objects die in any order.
inline std::vector<uint32_t>& Generations() {
  static auto* generations = new std::vector<uint32_t>{1};
  return *generations;
}

}  // namespace detail

inline bool ObjectId::IsAlive() const { return detail::Generations()[index] == generation; }

}  // namespace tilenook
