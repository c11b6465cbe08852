/*
 * Fills one room card and answers its button. UpdateContent binds the card to a row, draws the
 * picture, names and title bar, and then ends in one of two looks: ShowLocked, or ShowState, which
 * compares the cached bundle with the manifest to choose between enter, update and open. Only a
 * card that gets as far as ShowState listens to its room's download, whose progress arrives in
 * OnDecorDataBundleDownload and leads back to UpdateContent once complete. The save is written in
 * two places: Unlock, while the card is drawn, and OnEnterRoomClick, on a tap.
 */
#include "decor/room_list/client_scroll_view_cell.h"

#include "decor/decor_progress.h"
#include "decor/room_list/room_look.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/room_download.h"
#include "engine/core/lists.h"
#include "engine/storage/resources.h"
#include "frame/constants.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/interface.h"
#include "progression/dialogue/dialogue_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "services/packages/stored_package.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// The room index of the placeholder card. It never counts as available, yet ShowRoom leaves it in
// colour and hides its client's name.
constexpr int kComingSoon = -1;
constexpr Color kDecoratedBlue = Color::Hex(0x00B5E9);
constexpr Color kDownloadGreen = Color::Hex(0x51E549);

// A downloaded room is of no use until its story has arrived too.
bool IsAvailable(int room) {
  // For a shipped room the index alone decides, and the dialogue data is not asked.
  return ClientRoomData::IsShipped(room) ? room != kComingSoon
                                         : DialogueEventData::Instance().IsRoomAvailable(room);
}

bool IsCached(int room) { return ClientRoomData::IsShipped(room) || StoredPackage("decor", room).IsCached(); }

// A shipped room has no bundle to compare. An empty manifest hash counts as no update, so a cached
// room can still be entered when the manifest has nothing to say about it.
bool HasUpdate(int room) {
  if (ClientRoomData::IsShipped(room)) return false;
  const std::string newest = AssetBundleManager::Instance().ManifestHash("decor_" + std::to_string(room));
  return !newest.empty() && newest != StoredPackage("decor", room).Hash();
}

bool IsUnlocked(int room) { return Contains(Utilities::GetUnlockedRoomID(), room); }

void Unlock(int room) {
  // The early return keeps the save and the "Room Start" event to the first unlock, although
  // ShowState calls this on each redraw of a ready room.
  if (IsUnlocked(room)) return;
  std::vector<bool>& unlocked = SaveManager::publicData().roomUnlocked;
  // Grows the list just far enough and never shrinks it: with 3 entries and room 5 it becomes 6
  // long, and rooms 3 and 4 are filled in as locked.
  unlocked.resize(std::max(Count(unlocked), room + 1));
  unlocked[room] = true;
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Room Start", {{"Room", room}});
}

bool MeetsRequirements(const ClientRoomDataRow& row) {
  return Utilities::CheckRequirements(row.requirementRoom, row.requirement);
}

void ShowSprite(Image& image, SpriteRef sprite) {
  // The null test has to come before the move on the next line, which empties the pointer.
  image.GetNode().SetActive(sprite != nullptr);
  image.sprite = std::move(sprite);
}

void SetGrey(Node& node, bool grey) {
  (grey ? Utilities::AddGrayscaleEffect : Utilities::RemoveGrayscaleEffect)(node);
}

}  // namespace

void ClientScrollViewCell::UpdateContent(ClientRoomRowRef row) {
  // Cards are reused for other rooms, so the old room's subscription must go while clientData
  // still names that room. Otherwise its progress would be drawn on the new room's card. On first
  // use there is no row yet.
  if (clientData) RoomDownload::Of(clientData->roomIdx).DecorDataBundleDownload.Unsubscribe(*this);
  clientData = std::move(row);
  const int room = clientData->roomIdx;
  GetNode().name = "Client Item " + std::to_string(room);
  // Clears the green fill that a download may have left on the bar. The button's tone is not
  // restored here but in ShowState.
  OnDownloadingUI(false);

  const bool isRegular = clientData->roomType == RoomType::REGULAR;
  body->SetActive(isRegular || clientData->roomType == RoomType::SEASONAL);
  desc->GetNode().SetActive(isRegular && room != kComingSoon);
  ShowRoom();
  ShowTitleBar();
  // All three conditions must hold: a regular room, its content available, its requirement met. A
  // locked card returns before subscribing, so download progress cannot overwrite its locked look.
  if (!isRegular || !IsAvailable(room) || !MeetsRequirements(*clientData)) return ShowLocked();
  RoomDownload::Of(room).DecorDataBundleDownload.Subscribe(
      *this, [this](int, float progress) { OnDecorDataBundleDownload(progress); });
  ShowState();
}

void ClientScrollViewCell::ShowRoom() {
  const ClientRoomDataRow& row = *clientData;
  const SpriteRef picture = FindRoomPicture(row.roomIdx);
  // A picture that has not been loaded yet falls back to the default background, so the card is
  // never blank for that reason.
  roomBG->sprite = picture ? picture : Resources::LoadSprite("AllScene/RoomBG/room_default");
  ShowSprite(*clientImage, ClientRoomData::IsShipped(row.roomIdx)
                               ? Resources::FindSprite("AllScene/Character/" + row.clientSprite)
                               : ClientRoomData::Instance().FindClientSprite(row.clientSprite));
  // Greys a room whose content is not available. The effect is also removed explicitly, because a
  // reused card may still carry it from its last room.
  SetGrey(roomBG->GetNode(), row.roomIdx != kComingSoon && !IsAvailable(row.roomIdx));

  roomName->Show(IsAvailable(row.roomIdx) ? RoomNameOf(row) : Phrase{"coming_soon", "Coming Soon"});
  desc->Show(Phrase{"room_desc_" + std::to_string(row.roomIdx), row.desc});
  clientNameText->Show({row.clientName, row.clientName});
  clientNameText->GetNode().Parent()->SetActive(row.roomIdx != kComingSoon);
}

void ClientScrollViewCell::ShowTitleBar() {
  const ClientRoomData& table = ClientRoomData::Instance();
  const std::string room = std::to_string(clientData->roomIdx);
  ShowSprite(*titleBG, table.FindClientSprite("client_title_bar_" + room));
  ShowSprite(*titleBGExt, table.FindClientSprite("client_title_bar_ext_" + room));
}

// Sets the bar to zero under a "Locked" label, whatever has been bought in the room, and hides the
// button so that there is nothing to tap.
void ClientScrollViewCell::ShowLocked() {
  enterButton->GetNode().SetActive(false);
  lockedIcon->SetActive(true);
  progressBar->GetNode().SetActive(true);
  progressBar->SetValue(0);
  progressBar->label->Show(Phrase{"locked", "Locked"});
}

void ClientScrollViewCell::ShowState() {
  const int room = clientData->roomIdx;
  // Decided anew on each redraw, which is how a finished download turns "Open" or "Update" into
  // "Enter".
  needsDownload = !IsCached(room) || HasUpdate(room);
  if (!needsDownload) {
    enterButton->label->Show(Phrase{"enter", "Enter"});
    Unlock(room);
  } else {
    // "Update" means that an older bundle is cached, "Open" that there is none.
    enterButton->label->Show(IsCached(room) ? Phrase{"update", "Update"} : Phrase{"open", "Open"});
  }
  enterButton->SetTone(needsDownload ? Tone::Blue : Tone::Green);
  enterButton->GetNode().SetActive(true);
  lockedIcon->SetActive(false);
  // Must follow the Unlock call above, so that a room unlocked in this very pass shows its bar at
  // once. A room still waiting for its first download has no bar unless it was unlocked before.
  progressBar->GetNode().SetActive(IsUnlocked(room));
  ShowProgress();
}

// By categories until each is owned, and from then on by variants.
void ClientScrollViewCell::ShowProgress() {
  const int room = clientData->roomIdx;
  Utilities::VariantCount count{Utilities::GetDecorCategoryBought(room),
                                DecorData::Instance().CategoryCount(room)};
  // With 5 of 8 categories bought the label reads "Complete: 5/8" in the fallback text. At 8 of 8
  // the count is replaced by that of the priced variants and the label changes to "Total". Both
  // the bar and the label use the replaced count.
  const bool isComplete = count.bought >= count.total;
  if (isComplete) count = Utilities::CountPricedVariants(room);
  const std::string phrase = isComplete ? GetTranslationText("total", "Total: {0}/{1}")
                                        : GetTranslationText("complete_count", "Complete: {0}/{1}");
  progressBar->ShowCount(count.bought, count.total);
  progressBar->label->Show(
      FillPhrase(phrase, {Utilities::AddCommas(count.bought), Utilities::AddCommas(count.total)}));
}

void ClientScrollViewCell::OnDownloadingUI(bool downloading) {
  auto& fill = progressBar->Fill()->Require<Image>();
  fill.sprite = Kit::WindowSprite("bar_white");
  fill.color = downloading ? kDownloadGreen : kDecoratedBlue;
  // Grey marks the button as busy. Passing false leaves the tone alone.
  if (downloading) enterButton->SetTone(Tone::Grey);
}

void ClientScrollViewCell::OnDecorDataBundleDownload(float progress) {
  // Completion redraws the whole card instead of patching it, so that the cache check, the label,
  // the tone and the unlock all follow from the new state.
  if (progress >= 1) return UpdateContent(clientData);
  OnDownloadingUI(true);
  progressBar->GetNode().SetActive(true);
  progressBar->SetValue(progress);
  // Rounds down, so 0.456 shows as 45%, and 100% is never shown because a full value has returned
  // above.
  progressBar->label->Show(
      FillPhrase(GetTranslationText("loading_percent", "LOADING... {0}%"), FloorToInt(progress * 100)));
}

void ClientScrollViewCell::OnDownloadClick() {
  DialogueChannels::DialogueEvent.Raise("enter_or_download_click");
  PlayClickSound();
  // Without a manifest no download is started. The manifest is requested again and the player is
  // told of the failed connection; another tap is needed to retry.
  if (!AssetBundleManager::Instance().Manifest()) {
    ContentLoader::ReFetchAssetBundleManifest();
    Windows().ShowInfo(
        {.title = GetTranslationText("dependency_failed", "Connection Fail"),
         .message = GetTranslationText("dependency_failed_info", "Failed connecting to our server"),
         .posButtonText = GetTranslationText("ok", "OK"),
         .hasCloseButton = false});
    return;
  }
  RoomDownload& download = RoomDownload::Of(clientData->roomIdx);
  // A second tap during a download must neither start it again nor throw the bar back to zero.
  if (download.IsDownloadingDecorAsset()) return;
  // Shows 0% and the grey button at once, without waiting for the first progress event.
  OnDecorDataBundleDownload(0);
  download.DownloadExtensionAsset();
}

void ClientScrollViewCell::OnEnterRoomClick() const {
  DialogueChannels::DialogueEvent.Raise("enter_or_download_click");
  PlayClickSound();
  const int room = clientData->roomIdx;
  SceneChange change;
  // In free decoration mode a match with currentRoom does not count as being in that room already,
  // so the tap takes the ordinary route below.
  if (!SaveManager::privateData().isFreeDecorRoom && room == SaveManager::publicData().currentRoom) {
    // The opening story enters the room that is current already, to reveal it.
    if (Dialogues().IsDialogueShown(DialogueID::Game_Opening)) return Windows().CloseActiveWindow();
    change.onComplete = [] {
      if (Core::Instance().TrackOnboarding(Constants::FIRST_ENTER_CLIENT_ROOM))
        WrapperClass::LogEvent("First Enter Client");
    };
  }
  // Refuses only if both checks fail: a room that passes the category check can be entered even
  // when its requirement is not met.
  if (!MeetsRequirements(*clientData) && !Utilities::CheckDecorCategoryComplete(room)) return;

  DialogueChannels::DialogueEvent.Raise("change_room_button_clicked");
  // The new room is stored and saved before the scene change is requested, so memory and save
  // already agree on it when loading starts.
  SaveManager::publicData().currentRoom = room;
  SaveManager::privateData().isFreeDecorRoom = false;
  SaveManager::SaveGame();
  ClientRoomData::Instance().CheckSeasonalRoom(room);
  Core::Instance().LoadScene(SceneID::DecorScene, std::move(change));
}

}  // namespace tilenook
