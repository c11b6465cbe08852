#pragma once

#include "decor/room_list/client_scroll_view_controller.h"
#include "ui/windows/window_base.h"

namespace tilenook {

// The clients' rooms as a strip of cards, from which the player enters or downloads one. It brings its own
// way in and out, so open it without the animation.
class WChangeRoom : public WindowBase {
 public:
  void Build(Node& root) override;
  // "close", or a list: "regular", "seasonal", "free_decor".
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

  // Shows the list of a RoomType. Without a position it starts at the current room.
  void OnDecorRoomTabButtonClick(std::string_view roomType, int jumpToIdx = -1);

  Ref<ClientScrollViewController> scrollViewController;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void SlideOutAndClose();

  Ref<Node> buttonContainer;
  Ref<Node> closeButton;
  ClientRoomRows regDatas;
  bool setIdxFromFunction = false;
};

}  // namespace tilenook
