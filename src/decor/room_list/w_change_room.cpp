/*
 * Runs the window that holds the strip of rooms. OnCreate gathers the regular rooms once, OnStart
 * slides the controls in, and OnDecorRoomTabButtonClick puts a list into the strip, either for a
 * tab or for a caller that wants a certain position. Closing through the button runs the slide
 * backwards before the window really closes, and OnWindowClosed then brings back the decoration
 * hub's interface if nothing else is going on.
 */
#include "decor/room_list/w_change_room.h"

#include <climits>

#include "decor/decor_scene_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/widgets/canvas_group.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "services/feedback/button_sound.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kCloseButtonAway = 200;
constexpr float kTabsY = 100;
constexpr float kFreeRoomEventDelay = 0.5f;

// Turns a room index into a position in the given list, or -1 if the room is not in it. The two
// differ as soon as an index is skipped.
int PositionOf(const ClientRoomRows& rows, int roomIdx) {
  const auto found = std::ranges::find(rows, roomIdx, &ClientRoomDataRow::roomIdx);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// A downloaded room is listed once its picture has arrived.
ClientRoomRows RegularRooms() {
  const ClientRoomData& table = ClientRoomData::Instance();
  ClientRoomRows rows = table.Rows;
  for (const ClientRoomRowRef& row : table.ExtensionRows) {
    // Seasonal rooms are left out, and so is a room that the shipped table already lists, which
    // would otherwise appear twice.
    if (table.FindClientSprite("client_bg_" + std::to_string(row->roomIdx)) &&
        row->roomType != RoomType::SEASONAL && PositionOf(rows, row->roomIdx) < 0)
      rows.push_back(row);
  }
  // The coming-soon card goes last.
  std::ranges::sort(rows, {},
                    [](const ClientRoomRowRef& row) { return row->roomIdx < 0 ? INT_MAX : row->roomIdx; });
  return rows;
}

Tween SlideTo(Node& node, float y) {
  return TweenAnchoredMoveY(node, y, kSlideSeconds).SetEase(Ease::InOutQuad);
}

}  // namespace

void WChangeRoom::Build(Node& root) {
  root.Add<CanvasGroup>();
  scrollViewController = ClientScrollViewController::Add(root);
  buttonContainer = Kit::AddGroup(root, "Tabs", {.anchor = Anchor::kBottom});
  Kit::AddButton(*buttonContainer, "regular", {{0, -16}, {400, 116}}, Tone::Yellow,
                 {"room_list_clients", "Clients"});
  Node& corner = Kit::AddGroup(root, "Corner", {.at = {-96, -90}, .anchor = Anchor::kTopRight});
  closeButton =
      Kit::AddRoundButton(corner, "close", {{0, kCloseButtonAway}, Kit::kRoundButtonSize}, Tone::Red, "close")
          .GetNode();
}

void WChangeRoom::OnCreate() {
  regDatas = RegularRooms();
  ClientRoomData::Instance().CheckSeasonalRoom(SaveManager::publicData().currentRoom);
}

void WChangeRoom::OnEnable() {
  DialogueChannels::DialogueActionEvent.Resubscribe(*this, [this](const std::string& action) {
    // Lets a running dialogue stop the player from dragging the strip away.
    if (action == "disable_wchangeroom_scrollview") scrollViewController->dragSensitivity = 0;
  });
}

void WChangeRoom::OnDisable() { DialogueChannels::DialogueActionEvent.Unsubscribe(*this); }

void WChangeRoom::OnStart() {
  Audio::PlaySound("Sounds/SFX/whoosh_in");
  // From() makes 0 the starting value, so the window fades in to the alpha it already has.
  TweenAlpha(GetNode().Require<CanvasGroup>(), 0, kSlideSeconds).From().Unscaled();
  SlideTo(*closeButton, 0);
  SlideTo(*buttonContainer, kTabsY).Unscaled().OnComplete([] {
    DialogueChannels::DialogueEvent.Raise("client_room_button_showed");
  });
  // A caller may have chosen a list and position before the start. The flag keeps the default tab
  // from overwriting that choice.
  if (!setIdxFromFunction) OnDecorRoomTabButtonClick(RoomType::REGULAR);
}

void WChangeRoom::OnButtonClick(std::string_view button) {
  PlayClickSound();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  if (button == "close") SlideOutAndClose();
  if (button == "regular") OnDecorRoomTabButtonClick(RoomType::REGULAR);
  if (button == "seasonal") OnDecorRoomTabButtonClick(RoomType::SEASONAL);
  if (button == "free_decor") OnDecorRoomTabButtonClick(RoomType::FREE_DECOR);
}

void WChangeRoom::OnDecorRoomTabButtonClick(std::string_view roomType, int jumpToIdx) {
  setIdxFromFunction = true;
  if (roomType == RoomType::REGULAR) {
    scrollViewController->UpdateData(regDatas);
    // jumpToIdx is a position in the sorted list, not a room index. A negative value means the
    // current room, which is looked up here.
    scrollViewController->JumpTo(
        jumpToIdx >= 0 ? jumpToIdx : PositionOf(regDatas, SaveManager::publicData().currentRoom));
  } else if (roomType == RoomType::SEASONAL || roomType == RoomType::FREE_DECOR) {
    scrollViewController->UpdateData({});  // No table holds rooms for these two lists.
  }
  if (roomType == RoomType::FREE_DECOR) {
    DelayedCall(*this, kFreeRoomEventDelay, [] {
      DialogueChannels::DialogueEvent.Raise("free_room_clicked");
      DialogueChannels::DialogueEvent.Raise("change_room_scrolled");
    }).Unscaled();
  }
}

void WChangeRoom::SlideOutAndClose() {
  auto& group = GetNode().Require<CanvasGroup>();
  // Input and the back key are shut off first, because a second close during the 0.2 seconds of
  // the slide would start the sequence again.
  group.interactable = false;
  Controller().closableByPressingBack = false;
  TweenAlpha(group, 0, kSlideSeconds).Unscaled();
  SlideTo(*closeButton, kCloseButtonAway);
  // The window is closed from this tween's completion, so the slide is seen to its end. The tween
  // is unscaled and therefore also finishes while game time is paused.
  SlideTo(*buttonContainer, -kTabsY).Unscaled().OnComplete([this] { Controller().CloseWindow(false); });
}

void WChangeRoom::OnWindowClosed() {
  auto* hub = DecorSceneController::Find();
  // The hub's interface returns only if its shop is active, no scene is loading and no dialogue is
  // running, so that it does not slide in over either of them.
  if (hub && hub->decorShopManager->IsActiveAndEnabled() && !Core::Instance().isLoadingScene &&
      !DialogueChannels::IsRunning())
    hub->TweenInAllUI();
}

}  // namespace tilenook
