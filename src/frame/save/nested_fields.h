/*
 * Hands the members of each nested record, one at a time, to the caller's field object, together
 * with the key under which each is saved. The type of the record picks the overload. Both the
 * field object and the record arrive as non-const references, so the same list can fill a member
 * from a parsed value or write it out. A member whose saved form differs from what its type
 * implies goes through a small wrapper. Keys and order match the lists for the same records in
 * record_fields.h, so a change has to keep the two in step.
 */
#pragma once

#include "frame/save/online_records.h"
#include "frame/save/player_data.h"

// The saved form of the small records inside those of record_fields.h, whose rules hold here too.
namespace tilenook::saved {

// A date is saved as milliseconds since 1970 unless it is wrapped in this.
struct IsoDate {
  // Refers to the record's own member, so a value stored through the wrapper lands in the record.
  // The wrapper must not outlive that record.
  DateTime& date;
};

// A text whose empty value is saved as null.
struct NullWhenEmpty {
  // Null and empty merge here, because a std::string has no null state to load into. Where the
  // difference counts, use std::optional, as teamId in PublicData does.
  std::string& text;
};

// A map of flags that older saves hold as an array or as JSON inside a text.
struct FlagMap {
  OrderedMap<std::string, bool>& flags;
};

void Fields(auto& field, CooldownData& record) {
  field("a", record.id);
  field("b", record.startDate);
  field("c", record.duration);
}

// A key has to be unique within its own record and no further: "a" is claimCount here but id in
// CooldownData.
void Fields(auto& field, FortuneWheelData& record) {
  field("a", record.claimCount);
  field("b", record.lastSpin);
  field("c", record.todayRewards);
  field("d", record.hasWatchedAds);
}

void Fields(auto& field, BoosterShopProgress& record) {
  field("a", record.IdList);
  field("b", record.canBuy);
  field("c", record.resetDate);
}

void Fields(auto& field, WeeklyEventProgress& record) {
  field("a", record.currentLevel);
  field("b", record.hasUnclaimedReward);
  field("c", record.eventID);
  field("d", record.currentBypass);
  field("e", record.lastTimeCharged);
  field("f", record.rewardClaimed);
  field("g", record.lastByPassOnHold);
  field("h", record.iapPurchaseCount);
  field("i", record.resetDate);
}

void Fields(auto& field, TaskData& record) {
  field("a", record.dailyTasksProgress);
  field("b", record.dailyTaskEndDate);
  field("c", record.totalTaskPoint);
  field("d", record.mainTaskEndDate);
  field("e", record.mainTaskRewards);
  field("f", record.dailyTasksGoal);
  field("g", record.dailyTaskRefreshUsed);
  field("h", record.randomColorsTask);
  field("i", record.mainTaskRewardsClaimed);
  field("j", record.shownTasks);
  field("k", record.shownRefreshTasks);
  field("l", record.refreshDailyTasksCount);
  field("m", record.alreadyShowAutoPopupWTask);
  field("n", record.alreadyShowAutoPopUpReachPercentWTaskList);
}

// The calls set the written order, so "lc" comes before "id". Sorting the lines would change the
// text of every saved reward item.
void Fields(auto& field, DailyRewardItem& record) {
  field("lc", record.lastClaim);
  field("id", record.id);
  field("co", record.count);
  field("max", record.max);
  field("re", record.reward);
}

void Fields(auto& field, IAPPurchaseData& record) {
  field("a", record.id);
  field("b", record.purchaseDate);
}

void Fields(auto& field, SpecialOffer& record) {
  field("a", record.offerID);
  field("b", record.lastShown);
  field("c", record.boughtCount);
}

void Fields(auto& field, TreasureChestOffer& record) {
  field("a", record.offerID);
  field("b", record.purchaseDate);
  field("c", record.itemCollected);
}

void Fields(auto& field, CashbackPromoData& record) {
  field("a", record.id);
  field("b", record.startDate);
}

void Fields(auto& field, AnnouncementProgress& record) {
  field("a", record.lastCheckId);
  field("b", record.alreadyShow);
  field("c", record.lastShow);
}

// The keys jump from "b" to "f". Nothing here tells whether the letters between were ever in a
// file, so give a new member a key after "g".
void Fields(auto& field, SeasonalProgress& record) {
  field("a", record.zuvaruVuvodaSeasonalResetDate);
  field("b", record.daruvezIdadideroSeasonalResetDate);
  field("f", record.zuvaruVuvodaSeasonalClaimed);
  field("g", record.daruvezIdadideroSeasonalClaimed);
}

void Fields(auto& field, FreeDecorSaveData& record) {
  field("a", record.uniqueId);
  field("b", record.categoryIdx);
  field("c", record.variantIdx);
  field("d", record.position);
  field("e", record.sortingOder);
  field("h", record.scale);
  field("i", record.flip);
  field("j", record.freeDecorRoom);
  field("k", record.hasPlaced);
  field("l", record.dateBought);
}

void Fields(auto& field, AppsFlyerData& record) {
  field("a", record.installTime);
  field("b", record.status);
  field("c", record.campaignName);
  field("d", record.campaignId);
  field("e", record.mediaSource);
}

void Fields(auto& field, PlayerTeamStatus& record) {
  field("teamId", record.teamId);
  field("pendingTeams", record.pendingTeams);
  field("leaveCounter", record.leaveCounter);
  field("ap", record.activePoint);
  field("lastAskedLives", record.lastAskedLives);
  field("lastLeave", record.lastLeave);
}

// firebaseId has no call here, so it is neither written nor filled on reading. A caller that needs
// it must set it after loading.
void Fields(auto& field, RoomFeedData& record) {
  field("facebook_id", record.facebookId);
  field("player_name", record.playerName);
}

// These keys are the service's own names. A member may be renamed freely, but its key must stay as
// it is, or the value is no longer found in the service's data.
void Fields(auto& field, AFConversionData& record) {
  field("campaign", record.campaign);
  field("media_source", record.media_source);
  field("cost_cents_USD", record.cost_cents_USD);
  field("install_time", record.install_time);
  field("orig_cost", record.orig_cost);
  field("af_click_lookback", record.af_click_lookback);
  field("click_time", record.click_time);
  field("af_status", record.af_status);
  field("is_first_launch", record.is_first_launch);
}

void Fields(auto& field, Friend& record) {
  field("a", record.name);
  field("b", record.lastAskLives);
  field("c", record.lastSendLives);
  field("d", record.friendSince);
  field("f", record.level);
  field("g", record.facebookId);
  field("h", record.lastUpdateProfile);
  field("i", record.challengeLevel);
  field("j", record.currentVersion);
  field("k", record.hasClaimedReferralReward);
  field("l", record.isInvited);
  field("m", record.isInviter);
  field("n", record.profileFaceName);
}

void Fields(auto& field, SocialData& record) {
  field("a", record.lastUpdateUserMails);
  field("b", record.lastUpdateAdminMails);
  field("d", record.receivedAdminMails);
  field("e", record.friends);
  field("f", record.lastUpdateFriendList);
  field("h", record.invitedFriends);
}

// The wrapper belongs to the call, not to the member's type. A new list that names playerName
// without NullWhenEmpty would save an empty name as a plain text.
void Fields(auto& field, PublicData& record) {
  field("a", NullWhenEmpty{record.playerName});
  field("b", record.currentLevelPlayed);
  field("c", record.roomUnlocked);
  field("d", record.lastTimePlayed);
  field("e", record.currentRoom);
  field("g", NullWhenEmpty{record.facebookId});
  field("h", record.tournamentParticipated);
  field("j", record.currentRoomFreeDecor);
  field("fd", record.hasUploadedFreeDecor);
  field("fe", record.hasSubmitFreeDecorVoting);
  field("t", record.teamId);
  field("l", record.currentLeague);
  field("m", record.firstDayPlayed);
  field("n", record.tournamentWinningCounts);
  field("o", NullWhenEmpty{record.profileFaceName});
}

}  // namespace tilenook::saved
