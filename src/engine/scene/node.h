#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/cached_cast.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tilenook {

class RectTransform;

// Fills an empty node with components and children.
using Builder = std::function<void(Node&)>;

// What a node keeps when it gets another parent.
enum class Keep { Local, World };
// Whether a search also looks at nodes that are switched off.
enum class Search { Active, All };

// A scene object: a named place in the scene tree that carries components. The tree owns its nodes;
// keep one as a Ref<Node>.
class alignas(64) Node final : public Object {
 public:
  ~Node() override;

  // Makes a node at the top of the scene, or under a parent. The builder runs before any hook does.
  static Node& Create(std::string name, const Builder& build = {});
  Node& AddChild(std::string name, const Builder& build = {});

  // Destroys the node and everything under it at the end of the frame, or at once. Either way the
  // memory stays valid until the frame ends.
  void Destroy();
  void DestroyNow();
  void DestroyChildren();
  bool IsBeingDestroyed() const { return destroyRequested; }

  // Spares this top-level node when the scene changes.
  void KeepAcrossScenes() { keptAcrossScenes = true; }
  bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

  bool IsActive() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // --- Hierarchy. Later siblings are drawn over earlier ones.

  Node* Parent() const;  // null at the top of the scene
  Node& Root();
  bool IsUnder(const Node& ancestor) const;  // also true for the node itself
  void SetParent(Node* newParent, Keep keep = Keep::Local);
  void SetParent(Node& newParent, Keep keep = Keep::Local) { SetParent(&newParent, keep); }

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // The live list: copy it before a loop that adds, moves or removes children.
  const std::vector<Node*>& Children() const { return children; }
  // The descendant at a path such as "Panel/Title", active or not. Find gives null where Child throws.
  Node* Find(std::string_view path) const;
  Node& Child(std::string_view path) const;
  std::string Path() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Visits this node and its descendants, parents first. The visitor must not change the tree.
  void Visit(const std::function<void(Node&)>& visitor, Search search = Search::Active);

  // --- Placement. The unprefixed forms are in world space.

  Vec2 LocalPosition() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec2 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return ToWorld().origin; }
  float Rotation() const;
  Vec2 Scale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  const Affine& ToWorld() const { return worldIsStale ? RefreshWorld() : toWorld; }
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

  // The rectangle of an interface node. GetRect adds one where there is none.
  RectTransform* FindRect() const { return rect; }
  RectTransform& GetRect();

  // --- Components. T may be a class, a base class or an interface.

  template <typename T, typename... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...)),
                                  Component::HooksOf<T>(), T::kDrawRole));
  }

  // Get gives null where Require throws.
  template <typename T>
  T* Get() const {
    for (Component* component : components) {
      if (T* match = CachedCast<T>(*component)) return match;
    }
    return nullptr;
  }

  template <typename T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }

  template <typename T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }

  // These three include the node itself.
  template <typename T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !parent ? component : parent->GetInParents<T>();
  }

  // Both search in the order of Visit. An effect asks them of its tree when it plays.
  template <typename T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* found = Get<T>()) return found;
    for (const Node* child : children) {
      T* found = child->activeSelf || search == Search::All ? child->GetInChildren<T>(search) : nullptr;
      if (found) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> all;
    ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, search);
    return all;
  }

  // The same without a list, for an effect that plays its parts: the visitor must not change the tree.
  template <typename T, typename Visitor>
  void ForEachInChildren(const Visitor& visitor, Search search = Search::Active) const {
    for (Component* component : components) {
      if (T* match = CachedCast<T>(*component)) visitor(*match);
    }
    for (const Node* child : children) {
      if (child->activeSelf || search == Search::All) child->ForEachInChildren<T>(visitor, search);
    }
  }

  const std::vector<Component*>& Components() const { return components; }
  // Those with a role in drawing, in the same order: drawing walks every node each frame and need not look
  // at the others.
  const std::vector<Component*>& DrawingComponents() const { return drawingComponents; }

 private:
  friend class Lifecycle;
  friend class RectTransform;

  explicit Node(std::string name) : name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component, uint8_t hooks, Component::DrawRole drawRole);
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  void MarkWorldStale();
  const Affine& RefreshWorld() const;

  // What drawing reads of every node each frame fills its first cache line: the flags, the children and
  // where the drawing components begin and end. The second holds the placement, which drawing reads and a
  // move changes. The rest is seldom read.
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dormant = false;  // being built, a specimen, or dying
  bool destroyRequested = false;
  bool isDying = false;
  bool keptAcrossScenes = false;
  std::vector<Node*> children;  // owned
  std::vector<Component*> drawingComponents;

  mutable Affine toWorld;
  mutable bool worldIsStale = true;
  float localRotation = 0;
  Vec2 localPosition;
  Vec2 localScale{1, 1};
  Node* parent = nullptr;

  std::vector<Component*> components;  // owned
  RectTransform* rect = nullptr;

 public:
  // Seldom read in a frame, so they come last.
  std::string name;
  std::string tag;
  int layer = 0;  // see layers.h
};

}  // namespace tilenook
