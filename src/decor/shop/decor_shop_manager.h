#pragma once

#include <map>

#include "decor/room/room_sprites.h"
#include "decor/tables/decor_data.h"
#include "ui/kit/buttons.h"

namespace tilenook {

class DecorSceneController;
class DecorSelectionPanel;
class DecorShopItemController;
class PanelController;

// Sells the current room's decor: bubbles over what is for sale, and a panel that previews a category's
// variants in the room and buys or puts up the chosen one.
class DecorShopManager : public Component, public ButtonHandler {
 public:
  explicit DecorShopManager(Ref<DecorSceneController> hub) : hub(hub) {}

  void Init(RoomSpritesRef roomSprites);

  void OnDecorShopItemClick(int category);
  void SelectDecor(int variant);
  void HideDecorSelection(bool shouldTweenInAllPanel, bool shouldShowDecorBubbleAndLine);
  bool IsSelectionOpen() const { return selectedCategory != kNone; }
  // "back" and "confirm".
  void OnButtonClick(std::string_view button) override;

  void ShowDecorBubbleAndLine();
  void HideDecorBubbleAndLine();
  void ShowDecorIconBubble();
  void HideDecorIconBubble();

  bool isHidingBubble = false;
  bool isBubbleShow = true;  // the bubbles are meant to be seen

  Ref<Node> decorBubbleContainer;
  Ref<DecorSelectionPanel> decorShopPanel;
  Ref<PanelController> backPanel;
  Ref<PanelController> coinPanel;
  Ref<Node> coinCounter;

 private:
  static constexpr int kNone = -1;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  Routine ShowDecorIconBubbleCor();
  Routine HideDecorIconBubbleCor();
  DecorShopItemController& BubbleOf(int category);

  void ShowDecorShopSelection(int category);
  DecorRowRef SelectedRow() const;
  void Confirm();
  void Buy(const DecorDataRow& row);

  Ref<DecorSceneController> hub;
  RoomSpritesRef sprites;
  std::map<int, DecorRows> categoryDecorDataMap;  // the variants for sale
  std::map<int, Ref<DecorShopItemController>> categoryDecorBubbleItemDict;
  RoutineHandle showDecorRoutine;
  int selectedCategory = kNone;
  int selectedVariant = kNone;
};

}  // namespace tilenook
