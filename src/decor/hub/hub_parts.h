#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class DecorCollection;
class DecorController;
class DecorEffectController;
class DecorShopManager;
class KitButton;
class Label;
class PanelController;
class PrestigePanelController;
class RoomTransformation;
class SketchScroll;
class StarBoxButton;
class TaskButton;
class WheelButton;

// The pieces of the hub, as hub_layout.cpp builds them.
struct HubParts {
  Ref<Node> background;  // stands in for the room until the opening story has reached it
  Ref<DecorController> decorController;
  Ref<DecorEffectController> decorEffects;
  Ref<DecorShopManager> decorShopManager;
  Ref<DecorCollection> decorCollection;
  Ref<PanelController> decorCollectionPanel;

  Ref<Node> uiCanvas;
  Ref<PanelController> topPanel;
  Ref<PanelController> leftPanel;
  Ref<PanelController> rightPanel;
  Ref<PanelController> bottomPanel;
  // Laid out from the top down. An event's button goes at the end of one, sized kHubButtonSize.
  Ref<Node> leftColumn;
  Ref<Node> rightColumn;

  Ref<Node> coinsPanel;
  Ref<Node> gemsPanel;
  Ref<PrestigePanelController> prestigePanel;
  Ref<KitButton> playButton;
  Ref<Node> playButtonTutorialArrow;
  Ref<Node> selectRoomButton;
  Ref<Node> sketchButton;
  Ref<StarBoxButton> starBox;
  Ref<WheelButton> wheelButton;
  Ref<TaskButton> taskButton;
  Ref<Node> loginBonusButton;

  Ref<PanelController> screenshotPanel;
  Ref<Label> observeText;
  Ref<SketchScroll> sketchScroll;
  Ref<RoomTransformation> transformation;
};

void BuildDecorScene(Node& scene);

}  // namespace tilenook
