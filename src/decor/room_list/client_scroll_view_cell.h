#pragma once

#include "decor/tables/client_room_data.h"
#include "ui/kit/buttons.h"

namespace tilenook {

class ClipPlayer;
class ProgressBar;

// One room's card: its picture and client, how far it is decorated, and a button to enter or download it.
// Showing a room that can be entered unlocks it for good.
class ClientScrollViewCell : public Component {
 public:
  static inline const Vec2 kSize{860, 850};

  static void Build(Node& card);

  void UpdateContent(ClientRoomRowRef row);
  // From 0 to 1 across the strip.
  void UpdatePosition(float position) const;

  Ref<ClipPlayer> unlockAnimation;  // plays "UnlockNewClientAnim"

 private:
  void BuildPicture(Node& body);
  void BuildCover(Node& body);

  void ShowRoom();
  void ShowTitleBar();
  void ShowState();
  void ShowLocked();
  void ShowProgress();
  void OnDownloadingUI(bool downloading);
  void OnDecorDataBundleDownload(float progress);
  void OnDownloadClick();
  void OnEnterRoomClick() const;

  ClientRoomRowRef clientData;
  bool needsDownload = false;

  Ref<Node> body;
  Ref<Image> roomBG;
  Ref<Image> clientImage;
  Ref<Image> titleBG;
  Ref<Image> titleBGExt;
  Ref<Label> roomName;
  Ref<Label> clientNameText;
  Ref<Label> desc;
  Ref<ProgressBar> progressBar;
  Ref<KitButton> enterButton;
  Ref<Node> lockedIcon;
};

}  // namespace tilenook
