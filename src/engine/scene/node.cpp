#include "engine/scene/node.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"

namespace tilenook {
namespace {

float SafeRatio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

constexpr size_t kUsualComponents = 4;

// A node that moves is mostly the last of its parent's children, as a spare handed out and an effect moved
// under the board are.
void RemoveChild(std::vector<Node*>& children, const Node* child) {
  if (!children.empty() && children.back() == child) return children.pop_back();
  RemoveFirst(children, child);
}

}  // namespace

Node::~Node() {
  for (Node* child : children) delete child;
  for (Component* component : components) delete component;
}

Node& Node::Create(std::string name, const Builder& build) {
  return Lifecycle::SceneRoot().AddChild(std::move(name), build);
}

Node& Node::AddChild(std::string childName, const Builder& build) {
  Node& child = *children.emplace_back(new Node(std::move(childName)));
  child.parent = this;
  // Interface nodes beget interface nodes, so that anchors work all the way down.
  if (rect) child.GetRect();
  Lifecycle::Build(child, build);
  return child;
}

void Node::Destroy() { Lifecycle::DestroyLater(*this); }
void Node::DestroyNow() { Lifecycle::DestroyNow(*this); }

void Node::DestroyChildren() {
  for (Node* child : children) child->Destroy();
}

void Node::SetActive(bool active) {
  activeSelf = active;
  Lifecycle::Refresh(*this);
}

// The scene and the specimens each hang under a hidden node, which alone has no parent.
Node* Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

Node& Node::Root() { return Parent() ? parent->Root() : *this; }

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& target = newParent ? *newParent : Lifecycle::SceneRoot();
  if (&target == parent || isDying) return;
  if (target.IsUnder(*this)) throw std::logic_error(name + " cannot be placed under itself");

  // Effects are moved by the hundred: only a move that keeps the world placement needs it.
  const bool keepsWorld = keep == Keep::World;
  const Vec2 position = keepsWorld ? Position() : Vec2();
  const float rotation = keepsWorld ? Rotation() : 0;
  const Vec2 scale = keepsWorld ? Scale() : Vec2();
  RemoveChild(parent->children, this);
  parent = &target;
  target.children.push_back(this);
  MarkWorldStale();
  if (rect) rect->OnReparented(keep);
  if (keepsWorld) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale({SafeRatio(scale.x, target.Scale().x), SafeRatio(scale.y, target.Scale().y)});
  }
  Lifecycle::Refresh(*this);
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::Child(std::string_view path) const {
  Node* child = Find(path);
  if (!child) throw std::logic_error(Path() + " has no child " + std::string(path));
  return *child;
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

int Node::SiblingIndex() const { return IndexOf(parent->children, this); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  if (!RemoveFirst(siblings, this)) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

void Node::Visit(const std::function<void(Node&)>& visitor, Search search) {
  visitor(*this);
  for (Node* child : children) {
    if (child->activeSelf || search == Search::All) child->Visit(visitor, search);
  }
}

void Node::SetLocalPosition(Vec2 position) {
  localPosition = position;
  MarkWorldStale();
}

void Node::SetLocalRotation(float degrees) {
  localRotation = degrees;
  MarkWorldStale();
}

void Node::SetLocalScale(Vec2 scale) {
  localScale = scale;
  MarkWorldStale();
}

float Node::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }
Vec2 Node::Scale() const { return parent ? parent->Scale() * localScale : localScale; }
void Node::SetPosition(Vec2 position) { SetLocalPosition(parent->WorldToLocal(position)); }
void Node::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }

// A stale node has only stale descendants, so the walk can stop there.
void Node::MarkWorldStale() {
  if (std::exchange(worldIsStale, true)) return;
  for (Node* child : children) child->MarkWorldStale();
}

const Affine& Node::RefreshWorld() const {
  const Affine local = Affine::From(localPosition, localRotation, localScale);
  toWorld = parent ? parent->ToWorld() * local : local;
  worldIsStale = false;
  return toWorld;
}

RectTransform& Node::GetRect() { return rect ? *rect : Add<RectTransform>(); }

Component& Node::Attach(std::unique_ptr<Component> component, uint8_t hooks, Component::DrawRole drawRole) {
  // Room for a few at once, as effects add several to a node and growing by one a time cost more than the
  // rest of adding them.
  if (components.empty()) components.reserve(kUsualComponents);
  Component& attached = *components.emplace_back(component.release());
  attached.ownerNode = this;
  attached.hooks = hooks;
  attached.drawRole = drawRole;
  if (drawRole != Component::DrawRole::None) {
    if (drawingComponents.empty()) drawingComponents.reserve(kUsualComponents);
    drawingComponents.push_back(&attached);
  }
  attached.OnAttach();
  Lifecycle::Refresh(attached);
  return attached;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  const std::unique_ptr<char, void (*)(void*)> typeName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(Path() + " has no " + (typeName ? typeName.get() : type.name()));
}

}  // namespace tilenook
