#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "board/kit/i_live_content.h"
#include "engine/scene/templates.h"

namespace tilenook {

// The board's templates, by the names that level files use. A "prefab" is a template's specimen: it
// answers questions, gets no hooks and lasts for the whole run, so a plain pointer to it may be kept.
class Content {
 public:
  // Spares for the board's busiest frame (see Template): a mix may clear every cell of a 9 x 9 board, or turn
  // a colour's share of its chips into power-ups that go off together; the two power-ups that it mixes go off
  // together too.
  static constexpr int kSparesForEveryCell = 81;
  static constexpr int kSparesForAColour = 24;
  static constexpr int kSparesForAMix = 2;

  // Appends to the ordered list. Each area does so from its one list function: see board_templates.h.
  static void Register(const std::vector<Template>& templates);

  // These give null when there is no such template or it has no T.
  static Node* GetPrefab(std::string_view key);
  template <typename T>
  static T* GetPrefab(std::string_view key) {
    const Node* prefab = GetPrefab(key);
    return prefab ? prefab->Get<T>() : nullptr;
  }
  template <typename T>
  static T* GetPrefab(const ILiveContent::Condition<T>& condition = {}) {
    const std::vector<T*> list = GetPrefabList<T>(condition);
    return list.empty() ? nullptr : list.front();
  }

  template <typename T>
  static std::vector<T*> GetPrefabList(const ILiveContent::Condition<T>& condition = {}) {
    std::vector<T*> list;
    for (const Node* prefab : Prefabs()) {
      T* match = prefab->Get<T>();
      if (match && (!condition || condition(*match))) list.push_back(match);
    }
    return list;
  }

  // A copy for display only: it is not live, and its name ends in "(Clone)". Null for an unknown key.
  static Node* GetItem(std::string_view key);
  static Node* GetItem(std::string_view key, Vec2 position, float rotation = 0);
  template <typename T>
  static T* GetItem(std::string_view key) {
    return GetPrefab<T>(key) ? GetItem(key)->Get<T>() : nullptr;
  }

  // A live copy, named like its template, under the parent or else at the top of the scene. An unknown name
  // throws.
  template <typename T = ILiveContent>
  static T& Emit(std::string_view name, Node* parent = nullptr) {
    return EmitNode(name, parent).Require<T>();
  }
  // The same where there is such a template and its prefab has a T, and else null, for a name such as that of
  // a content's effect, which it may not have.
  template <typename T>
  static T* EmitIfAny(std::string_view name, Node* parent = nullptr) {
    Node* copy = EmitNodeIf(name, parent, [](const Node& prefab) { return prefab.Get<T>() != nullptr; });
    return copy ? &copy->Require<T>() : nullptr;
  }
  // The same from a prefab or a live copy of one. Null stands for the first template that has a T.
  template <std::derived_from<ILiveContent> T>
  static T& Emit(const T* reference, Node* parent = nullptr) {
    if (!reference) reference = GetPrefab<T>();
    if (!reference) throw std::invalid_argument("There is no template of the kind to emit");
    return Emit<T>(TemplateName(*reference), parent);
  }

 private:
  static const std::vector<Node*>& Prefabs();
  static Node& EmitNode(std::string_view name, Node* parent);
  static Node* EmitNodeIf(std::string_view name, Node* parent, bool (*wanted)(const Node& prefab));
  static const std::string& TemplateName(const ILiveContent& reference);
};

}  // namespace tilenook
