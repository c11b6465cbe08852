/*
 * Answers questions about the player from the save record, and passes input blocking and sprite
 * lookups on to the parts that hold them. The checks that compare dates read timeManager, so the
 * managers must be made before they are asked. Onboarding marks are the one thing written to the
 * save record here.
 */
#include "frame/core.h"

#include "engine/core/lists.h"
#include "engine/platform/screen.h"
#include "engine/storage/preferences.h"
#include "frame/clock/time_manager.h"
#include "frame/constants.h"
#include "frame/device/input_block.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"

namespace tilenook {
namespace {

constexpr double kOrganicGraceDays = 14;
constexpr int kMonthlyPassDays = 30;
constexpr int kOnboardingLevels = 2;

SpriteRef FindIn(const SpriteAtlas& atlas, std::string_view name) {
  // The atlas compares with std::less<>, so a string_view is looked up without building a string.
  const auto found = atlas.find(name);
  return found == atlas.end() ? nullptr : found->second;
}

}  // namespace

// The five input methods below forward to this component, so none may be called before it is
// added.
void Core::OnCreate() { inputBlock = GetNode().Add<InputBlock>(); }

void Core::OnApplicationQuit() {
  Preferences::SetInt("Screenmanager Resolution Width", Screen::Width());
  Preferences::SetInt("Screenmanager Resolution Height", Screen::Height());
  Preferences::SetInt("Screenmanager Is Fullscreen mode", 1);
  isQuitting = true;
}

bool Core::BlockInput() const { return inputBlock->IsBlocked(); }
void Core::SetBlockInput(bool blocked) { inputBlock->SetBlocked(blocked); }
void Core::SetUnblockableObject(Node& object) { inputBlock->Open(object); }
void Core::RemoveUnblockableObject(Node& object) { inputBlock->Close(object); }
void Core::ClearUnblockableObjects() { inputBlock->CloseAll(); }

SpriteRef Core::WindowSprite(std::string_view name) const { return FindIn(windowAtlas, name); }
SpriteRef Core::Icon(std::string_view name) const { return FindIn(iconsAtlas, name); }

// The first rule that applies decides: the forced debug value, then a real purchase, then the kind
// of player. An organic player counts for under 14 days from the first day played: 13.9 passes,
// 14.0 does not.
bool Core::IsSpenderBaseOnStatus() const {
  if (Settings::cheatActivate || isDebugBuild) return Settings::forceSpender;
  if (IsIAPSpender()) return true;
  const PublicData& data = SaveManager::publicData();
  if (organicPlayer)
    return (timeManager->GetCurrentTime() - data.firstDayPlayed).TotalDays() < kOrganicGraceDays;
  // Other players count until room 1 is unlocked. The range check covers a list too short to have
  // an entry for it.
  return !(InRange(data.roomUnlocked, 1) && data.roomUnlocked[1]);
}

bool Core::IsIAPSpender() const { return SaveManager::privateData().moneySpent > 0; }

bool Core::IsPremiumUser() const {
  const auto& purchases = SaveManager::privateData().purchasedIAPs;
  const bool premium = std::any_of(purchases.begin(), purchases.end(), [&](const IAPPurchaseData& purchase) {
    // Days() gives whole days, so a pass bought 30 days and 23 hours ago still counts, and one
    // bought 31 days ago does not.
    return purchase.id == "monthly_pass" &&
           (timeManager->ServerTime() - purchase.purchaseDate).Days() <= kMonthlyPassDays;
  });
  Log::Info(premium ? "User is premium user" : "User is not premium user");
  return premium;
}

bool Core::AlreadyCompleteOnboarding() const {
  // Either condition is enough: two levels played, or the mark in the record.
  return SaveManager::publicData().currentLevelPlayed >= kOnboardingLevels ||
         Contains(SaveManager::privateData().onboardingCheck, Constants::COMPLETE_ONBOARDING);
}

bool Core::TrackOnboarding(std::string_view mark) {
  auto& marks = SaveManager::privateData().onboardingCheck;
  if (AlreadyCompleteOnboarding() || Contains(marks, mark)) return false;
  // The list keeps its own string, so the caller's view need not outlive the call.
  marks.emplace_back(mark);
  SaveManager::SaveGame();
  return true;
}

}  // namespace tilenook
