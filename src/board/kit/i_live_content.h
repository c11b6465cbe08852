#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/cached_cast.h"
#include "engine/scene/node.h"

namespace tilenook {

// The base of everything that lives on the board. It comes from Content::Emit and leaves through Kill.
class ILiveContent : public Component {
 public:
  template <typename T>
  using Condition = std::function<bool(T&)>;

  // Initialises the object and appends it to the live list.
  static void Add(ILiveContent& clone);
  static void KillEverything();

  // The live objects of a class or interface, oldest first; optionally only copies of one template.
  template <typename T>
  static std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, const Node* original = nullptr) {
    std::vector<Ref<T>> found;
    for (const Ref<ILiveContent>& entry : all) {
      if (T* match = Matching(entry, condition, original)) found.emplace_back(match);
    }
    return found;
  }
  template <typename T>
  static int Count(const Condition<T>& condition = {}, const Node* original = nullptr) {
    return static_cast<int>(GetAll<T>(condition, original).size());
  }
  // Stops at the first match.
  template <typename T>
  static bool Contains(const Condition<T>& condition = {}, const Node* original = nullptr) {
    return std::ranges::any_of(
        all, [&](const Ref<ILiveContent>& entry) { return Matching(entry, condition, original) != nullptr; });
  }

  // Runs during Emit, before the object has a place. Subscribe to board events here.
  virtual void Initialize() {}

  // Takes the object off the live list at once. It can still be read until the frame ends.
  void Kill();
  bool IsKilled() const { return killed; }

  // True for two copies of one template, and for a template and its copy.
  bool EqualContent(const ILiveContent* other) const;

  // This object as another class or interface, or null.
  template <typename T>
  T* As() {
    return CachedCast<T>(*this);
  }
  template <typename T>
  const T* As() const {
    return CachedCast<const T>(*this);
  }
  template <typename T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  Ref<Node> original;  // the template that this is a copy of; none on a template itself

 protected:
  virtual void OnKill() {}

 private:
  // The entry as T, when it is a live T that the condition and the template allow.
  template <typename T>
  static T* Matching(const Ref<ILiveContent>& entry, const Condition<T>& condition, const Node* original) {
    const ILiveContent* content = entry.Get();
    if (!content || content->killed || (original && content->original != original)) return nullptr;
    T* match = entry.As<T>();
    return match && (!condition || condition(*match)) ? match : nullptr;
  }
  static void ForgetKilled();

  // Killed entries stay until they are half of it, so that a blast which kills a board full of contents
  // does not search the list for each.
  static inline std::vector<Ref<ILiveContent>> all;
  static inline size_t killedInAll = 0;
  bool killed = false;
};

}  // namespace tilenook
