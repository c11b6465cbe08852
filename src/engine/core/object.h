#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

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

  // From the object heap, so that objects lie together.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* object, std::size_t size);
  static void operator delete(void* object, std::size_t size, std::align_val_t alignment);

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

// The current generation of every object slot, which object.cpp keeps. Slot 0 is that of the empty id,
// and never alive. A plain pointer, set before any dynamic initialisation, so that the check which every
// Ref makes needs no guard and can be inlined.
inline constinit uint32_t beforeTheFirstObject[] = {1};
inline constinit uint32_t* generations = beforeTheFirstObject;

}  // namespace detail

inline bool ObjectId::IsAlive() const { return detail::generations[index] == generation; }

}  // namespace tilenook
