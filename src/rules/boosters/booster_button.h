#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class IBooster;
class KitButton;
class Label;

// Shows how many of a booster the player has, and picks it up, offers it for sale or says when it unlocks.
class BoosterButton final : public Component {
 public:
  // The node is named after the booster's item: "Hammer".
  static BoosterButton& Build(Node& parent, IBooster& booster, Vec2 at);
  // Whether the player may reach for a booster now.
  static bool IsBoardReady();

  void Refresh();
  int Owned() const;
  Node& Icon() const;

  Ref<Label> counter;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
  bool IsAllowedByLevel() const;
  void ExplainLock() const;
  void Select();

  Ref<IBooster> booster;  // the template
  Ref<KitButton> button;
  Ref<Node> lockIcon;
  bool isLocked = false;
};

}  // namespace tilenook
