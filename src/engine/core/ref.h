#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/cached_cast.h"
#include "engine/core/object.h"

namespace tilenook {

[[noreturn]] void ThrowDeadRef();

// A reference that may be kept: it tests false once its object is gone, and dereferencing it then
// throws. T is an Object, or an interface that the object implements. T may be incomplete wherever
// the Ref is only stored, copied or tested.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer(object), id(object ? IdOf(*object) : ObjectId{}) {}

  template <typename U>
    requires(std::is_polymorphic_v<U> && std::convertible_to<U*, T*>)
  Ref(U& object) : Ref(&object) {}

  template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer(other.Get()), id(other.GetId()) {}

  // The object, or null when there is none or it is gone. Do not keep the pointer.
  T* Get() const { return id.IsAlive() ? pointer : nullptr; }
  ObjectId GetId() const { return id; }

  // The object as another class or interface; null when it is none or gone.
  template <typename U>
  U* As() const {
    T* object = Get();
    return object ? CachedCast<U>(*object) : nullptr;
  }

  explicit operator bool() const { return id.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id.IsAlive()) ThrowDeadRef();
    return *pointer;
  }

  // References to objects that are gone equal null, and so each other.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !id.IsAlive(); }

 private:
  template <typename U>
  static ObjectId IdOf(const U& object) {
    if constexpr (std::derived_from<U, Object>) {
      return object.GetId();
    } else {
      return dynamic_cast<const Object&>(object).GetId();
    }
  }

  T* pointer = nullptr;
  ObjectId id;
};

template <typename T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace tilenook
