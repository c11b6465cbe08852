/*
 * Plays the celebration of a finished room as one routine that runs on the hub. Begin starts it,
 * and its stages follow in a fixed order: the bare room, the sketch, the room filled piece by
 * piece, a shimmering picture of it, and then the next client if there is one. Each stage relies
 * on the state the one before left, such as the bare room from ShowBefore and the open sketch from
 * ShowPlanned. Taps reach the routine through the clicked flag, which the panel's button sets and
 * TakeTap clears. The hub's transformInProgress is set throughout and holds back the pop-up queue.
 */
#include "decor/hub/room_transformation.h"

#include <numeric>

#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/sketch_scroll.h"
#include "decor/room/decor_bought_effect.h"
#include "decor/room/decor_controller.h"
#include "decor/room/decor_items_controller.h"
#include "decor/room_list/w_change_room.h"
#include "decor/tables/client_room_data.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "frame/core.h"
#include "frame/device/screenshot.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/interface.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "progression/dialogue/dialogue_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kRevealInterval = 0.3f;
constexpr float kShimmerSeconds = 2.5f;
constexpr float kScrollSeconds = 1.5f;
constexpr float kUnlockSeconds = 1.5f;

// The order in which the categories were bought. A record that lacks some gets the table's order instead.
std::vector<int> RevealOrder(int categoryCount) {
  std::vector<int>& recorded = SaveManager::privateData().decorBoughtOrder.at(CurrentRoom());
  std::vector<int> order = recorded;
  // With five categories, a record of 3, 7, 0 loses the 7 and is left with two entries. That is
  // too few, so the order becomes 0 to 4 and replaces the record.
  std::erase_if(order, [&](int category) { return category < 0 || category >= categoryCount; });
  if (Count(order) < categoryCount) {
    order.resize(categoryCount);
    std::iota(order.begin(), order.end(), 0);
    recorded = order;
  }
  return order;
}

int NextRegularRoom(int current) {
  std::vector<int> regular;
  for (const ClientRoomRowRef& row : ClientRoomData::Instance().AllRows()) {
    if (row->roomType == RoomType::REGULAR) regular.push_back(row->roomIdx);
  }
  const int position = IndexOf(regular, current) + 1;
  // If the regular rooms were 0, 1 and 3, room 1 would lead to 3. After the last one the answer is
  // just the next number, which may have no row in the table.
  return InRange(regular, position) ? regular[position] : current + 1;
}

// The shipped rooms always follow each other; a later one needs its content and its story.
bool HasNextClient() {
  if (ClientRoomData::Instance().CheckSeasonalRoom(CurrentRoom())) return false;
  const int next = NextRegularRoom(CurrentRoom());
  if (ClientRoomData::IsShipped(next)) return true;
  // The row may be null, because NextRegularRoom can name a room the table lacks. It is tested
  // below before its type is read.
  const ClientRoomRowRef row = ClientRoomData::Instance().Find(next);
  return InRange(SaveManager::publicData().roomUnlocked, next) &&
         DialogueEventData::Instance().IsRoomAvailable(next) && row && row->roomType != RoomType::SEASONAL;
}

}  // namespace

RoomTransformation& RoomTransformation::Create(Node& canvas, DecorSceneController& hub) {
  Node& panel = Kit::AddLayer(canvas, "Transformation Panel");
  panel.SetActive(false);
  auto& self = panel.Add<RoomTransformation>();
  self.hub = hub;
  // The button fills the whole panel, so a tap anywhere on it counts.
  Kit::MakeButton(panel, [&self] {
    PlayClickSound();
    self.clicked = true;
  }).squashes = false;

  self.caption = Kit::AddRibbon(panel, "Text Container", {{0, -90}, {640, 150}, Anchor::kTop});
  Node& prompt = Kit::AddSurface(panel, "Tap To Continue Container", {{0, 60}, {480, 66}, Anchor::kBottom},
                                 Surface::Pill);
  self.tapText = Kit::AddLabel(prompt, "Tap To Continue Text", {.size = {430, 60}}, Style::kOnDark,
                               {"tap_to_continue", "Tap to continue"});
  self.blackPanel = Kit::AddLayer(panel, "Black Panel").Add<Image>(Color::Clear());
  self.shimmerDecorsBG = Kit::AddLayer(panel, "Shimmer").Add<Image>();
  // Children are found by name, so these must match the names given above. The black panel is left
  // active, as it is fully clear until it fades in.
  for (const char* child : {"Text Container", "Tap To Continue Container", "Shimmer"}) {
    panel.Child(child).SetActive(false);
  }
  return self;
}

void RoomTransformation::Begin() {
  // The flag is tested and set in one go, so a second call can't start a second run.
  if (!std::exchange(hub->transformInProgress, true)) hub->StartRoutine(ShowTransformation());
}

Routine RoomTransformation::ShowTransformation() {
  GetNode().SetActive(true);
  co_await ShowBefore();
  co_await ShowPlanned();
  co_await ShowAfter();
  co_await ShowSnapshot();
  co_await TakeTap();
  caption->GetNode().Parent()->SetActive(false);
  GetNode().SetActive(false);
  DialogueChannels::DialogueEvent.Raise("show_transformation_complete");
  WrapperClass::LogEvent("Room Complete", {{"Room", CurrentRoom()}});

  // The event just raised may start a dialogue, and the interface comes back only after it.
  co_await DialogueOver();
  hub->SetInterfaceVisible(true);
  if (HasNextClient()) co_await PresentNextClient();
  // Cleared last, after the next client too, since the pop-up queue waits on it.
  hub->transformInProgress = false;
}

Routine RoomTransformation::TakeTap(float notBefore) {
  Node& prompt = *tapText->GetNode().Parent();
  prompt.SetActive(true);
  tapText->SetAlpha(1);
  const Tween pulse = TweenAlpha(*tapText, 0.5f, kFadeSeconds).SetLoops(kEndless, Loop::Yoyo);
  // Lets the panel take taps while input is blocked. It must be paired with the removal below.
  Core::Instance().SetUnblockableObject(GetNode());
  // Forgets taps made before the prompt appeared. One made during the wait is kept: with notBefore
  // at 1, a tap after 0.4 seconds ends the step at 1 second.
  clicked = false;

  co_await WaitSeconds(notBefore);
  co_await WaitUntil([this] { return clicked; });
  // The pulse loops without end, so it has to be stopped by hand. The next call sets the alpha
  // back to 1.
  pulse.Kill();
  prompt.SetActive(false);
  Core::Instance().RemoveUnblockableObject(GetNode());
}

Routine RoomTransformation::ShowBefore() {
  // The interface, the dialogue and the decor are all changed while the screen is black, so the
  // player does not see the switch.
  co_await TweenAlpha(*blackPanel, 1, kFadeSeconds);
  hub->SetInterfaceVisible(false);
  Dialogues().GetNode().SetActive(false);  // until its next line
  hub->decorController->ChangeDecorsToDefault();
  caption->Show(Phrase{"before", "Before"});
  caption->GetNode().Parent()->SetActive(true);
  co_await TweenAlpha(*blackPanel, 0, kFadeSeconds);
  co_await TakeTap();
}

Routine RoomTransformation::ShowPlanned() {
  co_await hub->sketchScroll->Unroll();
  caption->Show(Phrase{"planned", "Planned"});
  // Made clear in the same step as the new text, or the text would flash before it fades in.
  caption->SetAlpha(0);
  co_await TweenAlpha(*caption, 1, kFadeSeconds);
  co_await TakeTap(kFadeSeconds);
}

// The furnished room fades in, piece by piece, over a copy of the bare one.
Routine RoomTransformation::ShowAfter() {
  DecorController& room = *hub->decorController;
  DecorController& bare = room.Clone();
  bare.ChangeDecorsToDefault();
  // ShowBefore left the room itself bare. The chosen decor is put back here and then made fully
  // transparent, so the bare copy is what shows once the sketch has rolled up.
  room.UpdateView();
  for (int category = 0; category < room.CategoryCount(); ++category) room.Item(category).SetAlpha(0);

  caption->Show(Phrase{"after", "After"});
  co_await hub->sketchScroll->RollUp();
  for (const int category : RevealOrder(room.CategoryCount())) {
    DecorItemsController& item = room.Item(category);
    // The bare wall and floor stay opaque beneath the new ones. If both faded, then at alpha 0.5
    // each they would cover only 75 percent of what lies behind.
    if (!item.IsWallOrFloor()) bare.Item(category).FadeTo(0, kFadeSeconds);
    item.FadeTo(1, kFadeSeconds);
    DecorBoughtEffect::Show(item.GetSpritePosition());
    // Shorter than a fade, so the pieces overlap. Ten of them take 10 x 0.3 seconds plus the last
    // second below, 4 in all.
    co_await WaitSeconds(kRevealInterval);
  }
  // Gives the last piece time to finish its fade before the bare copy beneath it goes.
  co_await WaitSeconds(kFadeSeconds);
  bare.GetNode().Destroy();
  room.UpdateView();
}

Routine RoomTransformation::ShowSnapshot() {
  Node& ribbon = *caption->GetNode().Parent();
  Node& snapshot = shimmerDecorsBG->GetNode();
  ribbon.SetActive(false);
  // The ribbon leaves the screen only with the next drawn frame, and the picture must not contain
  // it.
  co_await EndOfFrame();
  shimmerDecorsBG->sprite = Sprite::FromTexture(Core::Instance().screenshot->GetTexture2dFromScreen());
  snapshot.SetActive(true);
  Utilities::AddShimmerEffect(snapshot, 1, 0.3f, 0.6f);
  Audio::PlaySound("Sounds/SFX/room_glimmerset");
  co_await WaitSeconds(kShimmerSeconds);
  snapshot.SetActive(false);
  ribbon.SetActive(true);
}

Routine RoomTransformation::PresentNextClient() {
  hub->TweenOutAllUI();
  // The queue must not open windows of its own between the ones shown here.
  hub->StopPopUps();
  hub->OnButtonClicked("prestige");
  co_await WindowsClosed();
  co_await WaitWhile([] { return Core::Instance().isLoadingScene; });

  Core::Instance().SetBlockInput(true);
  co_await UnveilCard(CurrentRoom() + 1);
  // With a dialogue on the screen the block is left as it is.
  if (!Dialogues().IsShowing()) Core::Instance().SetBlockInput(false);
}

// The room list stays open for the player to go in.
Routine RoomTransformation::UnveilCard(int position) {
  Node& window = Templates::Instantiate("Windows/Decor/WChangeRoom", Core::Instance().overlayCanvas.Get());
  auto& list = window.Require<WChangeRoom>();
  list.OnDecorRoomTabButtonClick(RoomType::REGULAR);
  const Ref<ClientScrollViewCell> card = list.scrollViewController->GetCellByIndex(position);
  // A downloaded room is not listed until its picture has arrived.
  if (!card) {
    // The window was never handed to the window manager, so it is destroyed directly. The
    // interface that PresentNextClient sent out has to be brought back here.
    window.Destroy();
    hub->TweenInAllUI();
    co_return;
  }

  Windows().ShowWindow(list.Controller(), {.useAnim = false});
  list.scrollViewController->ScrollTo(position, kScrollSeconds);
  // At speed 0 the card holds the start of its animation while the list scrolls to it.
  card->unlockAnimation->speed = 0;
  card->unlockAnimation->Play("UnlockNewClientAnim");
  co_await WaitSeconds(kScrollSeconds);
  // Tested again, because the cell may have gone during the wait.
  if (card) card->unlockAnimation->speed = 1;
  // Keeps the routine, and with it the input block, going while the card unlocks.
  co_await WaitSeconds(kUnlockSeconds);
}

}  // namespace tilenook
