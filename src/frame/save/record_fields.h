/*
 * Ties every member of the player record and of the online records to its saved key. A caller
 * passes a field object and a record to Fields, and the overload for that record calls the object
 * once per member, in the order of the file. Members that are records themselves have their own
 * overload, so a walk that starts at PlayerData can descend through the private, public and social
 * parts to the smallest item. The type of the argument, or the wrapper around it, tells the field
 * object which saved form to use, so changing a member's type can change the file as well.
 */
#pragma once

#include "frame/save/online_records.h"
#include "frame/save/player_data.h"

// The saved form of every record: its keys, in the order in which they are written. One list serves reading
// and writing (see record_json.cpp). Keys are part of the file format: never change or reuse one.
namespace tilenook::saved {

// A date is saved as milliseconds since 1970 unless it is wrapped in this.
struct IsoDate {
  // Holds a reference, so reading through the wrapper changes the record itself. The lists build
  // the wrapper as a temporary inside the call, so a field object has to accept an rvalue and must
  // not keep it after the call returns.
  DateTime& date;
};

// A text whose empty value is saved as null.
struct NullWhenEmpty {
  // An empty text and a null one cannot be told apart once loaded. Members for which "none"
  // differs from "empty" are std::optional and are passed without this wrapper.
  std::string& text;
};

// A map of flags that older saves hold as an array or as JSON inside a text.
struct FlagMap {
  // Reading has to cope with three shapes: the map itself, an array, and a text that must be
  // parsed as JSON a second time.
  OrderedMap<std::string, bool>& flags;
};

// This shape is used for each entry of cooldowns in PrivateData, so a changed key would affect the
// whole list in existing saves.
void Fields(auto& field, CooldownData& record) {
  field("a", record.id);
  field("b", record.startDate);
  field("c", record.duration);
}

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

// The whole record is optional in PrivateData. These calls need a real object, so a reader has to
// create one before it can fill the members.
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

// Two dates and two kinds of task share this list: "b" ends the daily tasks and "d" the main one.
// The flags at "m" and "n" have nearly the same name, so check the key when touching either.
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

// These keys are short words where most nested records use single letters. They are still fixed
// texts: "co" is count and cannot become "count" without losing the values in existing saves.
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

// Serves two lists in PrivateData, "aq" for specialOffers and "zc" for monthlyPassOffers. A change
// made for one changes the other too.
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

// Used both for the single optional promo at "bf" and for the optional list at "bn", so both share
// this form.
void Fields(auto& field, CashbackPromoData& record) {
  field("a", record.id);
  field("b", record.startDate);
}

// Used for the optional record at "by" and for the values of the map at "ga".
void Fields(auto& field, AnnouncementProgress& record) {
  field("a", record.lastCheckId);
  field("b", record.alreadyShow);
  field("c", record.lastShow);
}

// Letters "c" to "e" are skipped. Since keys may not be reused and a gap does not show whether a
// letter was ever taken, add new members after "g".
void Fields(auto& field, SeasonalProgress& record) {
  field("a", record.zuvaruVuvodaSeasonalResetDate);
  field("b", record.daruvezIdadideroSeasonalResetDate);
  field("f", record.zuvaruVuvodaSeasonalClaimed);
  field("g", record.daruvezIdadideroSeasonalClaimed);
}

// "f" and "g" are skipped between sortingOder and scale, so the letter does not give a member's
// position: "h" is the sixth call, not the eighth.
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

// The one short key here, "ap", stands among full names. It also occurs in PrivateData for
// currentChallengingLevel, which does no harm because the two records are separate objects.
void Fields(auto& field, PlayerTeamStatus& record) {
  field("teamId", record.teamId);
  field("pendingTeams", record.pendingTeams);
  field("leaveCounter", record.leaveCounter);
  field("ap", record.activePoint);
  field("lastAskedLives", record.lastAskedLives);
  field("lastLeave", record.lastLeave);
}

// Writing a record and reading it back loses firebaseId, as no call names it.
void Fields(auto& field, RoomFeedData& record) {
  field("facebook_id", record.facebookId);
  field("player_name", record.playerName);
}

// Costs and times are std::string members, so they pass through as texts. Code that needs a number
// has to parse it and handle an empty text; only is_first_launch is a bool.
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

// There is no "e" between friendSince and level. The facebookId here is passed as it is, while the
// one in PublicData is wrapped in NullWhenEmpty.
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

// "c" and "g" are skipped here, so the next free key comes after "h".
void Fields(auto& field, SocialData& record) {
  field("a", record.lastUpdateUserMails);
  field("b", record.lastUpdateAdminMails);
  field("d", record.receivedAdminMails);
  field("e", record.friends);
  field("f", record.lastUpdateFriendList);
  field("h", record.invitedFriends);
}

// This overload is in tilenook::saved but PublicData is in tilenook, so argument-dependent lookup
// through the record alone does not find it. A generic caller needs these declarations in view, or
// a field object whose type brings in this namespace.
void Fields(auto& field, PublicData& record) {
  field("a", NullWhenEmpty{record.playerName});
  field("b", record.currentLevelPlayed);
  field("c", record.roomUnlocked);
  field("d", record.lastTimePlayed);
  field("e", record.currentRoom);
  field("g", NullWhenEmpty{record.facebookId});
  field("h", record.tournamentParticipated);
  field("j", record.currentRoomFreeDecor);
  // "fd" and "fe" name other members in PrivateData, notFirstTimeClickPlay and
  // showWConnectInfoCount. When looking at a save, first check which part the key is in.
  field("fd", record.hasUploadedFreeDecor);
  field("fe", record.hasSubmitFreeDecorVoting);
  field("t", record.teamId);
  field("l", record.currentLeague);
  // PrivateData has a firstDayPlayed of its own at "ad". The two are saved separately, and nothing
  // here keeps them equal.
  field("m", record.firstDayPlayed);
  field("n", record.tournamentWinningCounts);
  field("o", NullWhenEmpty{record.profileFaceName});
}

// The order is that of the file, not that of the struct, so members no feature uses stand among
// live ones. Their calls must stay: without its call a member would not be loaded, and the next
// save would drop its content.
void Fields(auto& field, PrivateData& record) {
  field("a", record.alreadyShowReviewAppWindow);
  field("b", record.moneySpent);
  field("c", record.adsViewed);
  field("d", NullWhenEmpty{record.gameVersion});
  field("e", record.totalCoins);
  field("f", record.totalGems);
  field("g", record.totalStars);
  field("h", record.starBoxProgress);
  field("i", record.boxTargetLevel);
  field("k", record.tournamentWinningCounts);
  field("o", record.purchasedIAPs);
  field("p", record.limitAdsBonusCounter);
  field("q", record.prestigePoint);
  field("r", record.prestigeRewardClaimed);
  // Both list levels are saved by position, with no room or category id beside the values.
  // Inserting a room or category anywhere but at the end would shift existing values to the wrong
  // one.
  field("s", record.decorItemLevel);
  // The bit numbers are part of the format. A saved 5 is binary 101 and means variants 0 and 2, so
  // renumbering variants would change what existing players own.
  field("t", record.decorItemBought);
  field("u", record.decorBoughtOrder);
  field("v", record.decorItemUnlocked);
  field("w", record.decorCategoryUnlocked);
  field("x", record.dialogueShowed);
  // Saved as bare counts in booster id order. In 4, 4, 4, 4, 3, 3, 3 the fifth number belongs to
  // id 4, so ids must not be reordered.
  field("y", record.currentAmulet);
  field("z", record.achievementCounter);
  field("aa", record.achievementState);
  field("ab", record.cooldowns);
  field("ac", record.lastClosedApp);
  field("ad", record.firstDayPlayed);
  field("ae", record.totalActiveDaysPlayed);
  field("af", record.lastTimeLivesChanged);
  field("ag", record.lives);
  field("ai", record.lastSavedDate);
  field("aj", record.fortuneWheelData);
  field("ak", record.infiniteLife);
  field("al", record.lastDailyBonusShowed);
  field("am", record.appReviewed);
  field("an", record.noAdsStatus);
  field("ao", record.infiniteLifeStart);
  field("ap", record.currentChallengingLevel);
  field("aq", record.specialOffers);
  field("ar", record.energyDepletedCount);
  field("as", record.backupIndexToSave);
  field("at", record.appLastInactive);
  field("au", record.hasLikedPage);
  field("av", record.lastMaxLevelReached);
  field("aw", record.friendsGemReward);
  field("ax", record.weeklyEventProgress);
  field("ay", record.totalLoginDays);
  field("az", record.lastDayLoginBonusClaimed);
  field("ba", record.lastIndexLoginBonusClaimed);
  field("bb", record.treasureChestOffer);
  field("bc", record.lastLoginBonusIncrease);
  field("bd", record.completedEventID);
  field("be", record.dontShowMaxLevelNotif);
  field("bf", record.activeCashbackPromo);
  field("bg", record.zuvaruVuvodaStep);
  field("bh", record.daruvezIdadideroStep);
  field("bi", record.zuvaruVuvodaResetDate);
  field("bj", record.daruvezIdadideroResetDate);
  field("bk", record.questStatus);
  field("bl", record.levelofthedayLoseCounter);
  field("bm", record.levelofthedayID);
  field("bn", record.cashbackPromoOffer);
  field("bo", record.levelofthedayHasPlayedGame);
  field("bp", record.levelofthedayComplete);
  field("bq", record.currentQuestId);
  field("br", record.levelofthedayTierRewards);
  field("bs", record.levelofthedayStartEventDate);
  field("bt", record.movesCollectorCurrentMovesCount);
  field("bu", record.movesCollectorID);
  field("bv", record.movesCollectorClaim);
  field("bw", record.movesCollectorResetDate);
  field("by", record.announcementProgress);
  field("bz", record.unconsumedIAP);
  field("ca", record.completeSurvey);
  field("cb", record.levelOfTheDayConsecutiveWin);
  field("cc", record.forceLoadFromFirebase);
  field("cd", record.totalSeasonalCurrency);
  field("ce", record.seasonalProgress);
  field("cf", record.lastEnterSeasonDecorRoom);
  field("cg", record.hasBuySeasonalFirstPack);
  field("ch", record.oneShotFailed);
  field("ci", record.oneShotCount);
  field("cj", record.currentLeague);
  field("ck", record.showTournamentPopUp);
  field("cl", record.currentActiveSeasonalId);
  field("cm", record.movesCollectorClaimList);
  field("cn", record.lastTeamChatKey);
  field("da", record.allDecorPrestigeClaimed);
  field("db", record.freeDecorSaveDatas);
  field("dc", record.totalAvailableFreeDecorInventory);
  field("dd", record.isFreeDecorRoom);
  field("de", record.currentVotingId);
  field("df", record.hasVote);
  // "mc" sits between "df" and "ea" because the calls set the written order. Do not sort it into
  // place.
  field("mc", record.dailyRewards);
  field("ea", record.boosterShopProgress);
  field("ec", record.canShowSeasonalEndedAnnouncement);
  field("ed", record.totalPoints);
  field("ee", record.lastTimeClaimCalendarEvent);
  field("ef", record.calendarEventRewardClaimed);
  field("eg", record.hasReceivedDefaultValuePoints);
  field("eh", record.pendingBypass);
  field("ei", record.miniTournamentJoined);
  field("ej", record.claimedLeaderboardID);
  field("ek", record.hasSeenFreeDecorTutorial);
  field("el", record.hasBoughtFreeDecorFirstItem);
  // The only member that takes the FlagMap form. A plain map here would not announce to the reader
  // that an array or a text may turn up.
  field("em", FlagMap{record.hasBoughtFreeDecorFreeItem});
  field("en", record.timeToShowFreeDecorPromo);
  field("eo", record.voteCountToday);
  field("ep", record.submissionCountToday);
  field("eq", record.hasSeenDesignContestHelp);
  // This date and luckyDeal2EndDate are the two in PrivateData that are wrapped in IsoDate; the
  // others go out as milliseconds. Removing the wrapper would change the saved form and clash with
  // values already in files.
  field("er", IsoDate{record.lastTimeClaimCalendarEventBonusAds});
  field("es", record.firstTimeUnlockZuvaruVuvoda);
  field("et", record.firstTimeUnlockDaruvezIdadidero);
  field("eu", record.firstTimeUnlockMovesCollector);
  field("ev", record.firstTimeUnlockWeeklyEvent);
  field("ew", record.firstTimeUnlockTournament);
  field("ex", record.firstTimeUnlockLOTD);
  field("ey", record.firstTimeUnlockMiniTournament);
  field("ez", record.firstTimeUnlockLeaderboard);
  field("fa", record.firstTimeUnlockTeam);
  field("fb", record.hasSeenWTournamentTutorial);
  field("fc", record.notFirstTimeEnterTitleScene);
  field("fd", record.notFirstTimeClickPlay);
  field("fe", record.showWConnectInfoCount);
  field("ff", record.onboardingCheck);
  field("fg", record.luckyDeal1EndDate);
  field("fh", record.normalLevelLuckyDeal1LastShow);
  field("fi", record.challengeLevelLuckyDeal1LastShow);
  // Its counterpart luckyDeal1EndDate at "fg" is not wrapped, so the two deals save their end
  // dates in different forms. Do not copy one line to make the other.
  field("fj", IsoDate{record.luckyDeal2EndDate});
  field("fn", record.doneProfileTutorial);
  field("fo", record.changeProfilePictureTooltipShowedCount);
  field("fp", record.completeOnboardingDate);
  field("fq", record.trackLevelCounter);
  field("fr", record.levelFirstPurchaseIAP);
  field("fs", record.lastTimeTrackLevelReachedDate);
  field("ft", record.taskData);
  field("fu", record.infiniteDrillEndDate);
  field("fv", record.infiniteBombEndDate);
  field("fw", record.infiniteBatteryEndDate);
  field("ga", record.announcementProgressDict);
  field("gb", record.hasShowedWappierIntro);
  field("lvid", record.lastVotedContestId);
  field("ps", record.pointSpent);
  field("py", record.forceClearFreeDecorDownloadList);
  field("pz", record.varnelleOfferLimit);
  field("za", record.hasShowSurveyOffer);
  field("zb", record.daysPlayedFirstPurchase);
  field("zc", record.monthlyPassOffers);
  field("zd", record.currentNormalLvlSpending);
  field("ze", record.temporaryNoAdsEndDate);
  field("zf", record.shouldReportCustomAnalytics);
  field("zg", record.hasSentFirstSpendAnalytics);
  field("zh", record.totalAdsViewed);
  // With gameVersion, one of two texts here that are saved as null when empty. Others, such as
  // currentLeague and miniTournamentJoined, are passed unwrapped.
  field("zz", NullWhenEmpty{record.deviceId});
  field("afa", record.appsflyerData);
  field("zzz", record.fixDataToggleList);
}

// The top level uses full names as keys, mostly equal to the member names. They are still fixed:
// renaming a member must leave the text in quotes alone.
void Fields(auto& field, PlayerData& record) {
  field("skipTutorial", record.skipTutorial);
  field("muteSound", record.muteSound);
  field("muteMusic", record.muteMusic);
  field("isWindowed", record.isWindowed);
  field("disableCustomCursor", record.disableCustomCursor);
  field("nameChangeOffered", record.nameChangeOffered);
  field("consecutiveFailCount", record.consecutiveFailCount);
  field("pendingRawDataToSave", record.pendingRawDataToSave);
  field("pendingDataToSave", record.pendingDataToSave);
  field("pendingLoginCustomDatas", record.pendingLoginCustomDatas);
  field("pendingPaymentCustomDatas", record.pendingPaymentCustomDatas);
  field("pendingFreeCurrencyCustomDatas", record.pendingFreeCurrencyCustomDatas);
  field("pendingGameActionCustomDatas", record.pendingGameActionCustomDatas);
  field("lastFirebaseId", record.lastFirebaseId);
  // The three dates held directly by PlayerData are all wrapped, unlike most dates in the nested
  // parts. A new call should choose its form on purpose.
  field("lastShowInterstitial", IsoDate{record.lastShowInterstitial});
  field("needToShowLoginInfo", record.needToShowLoginInfo);
  field("weeklyEventFailCount", record.weeklyEventFailCount);
  field("todayTotalSession", record.todayTotalSession);
  field("currentLanguage", NullWhenEmpty{record.currentLanguage});
  // A count of minutes, not a date, so the rule about milliseconds does not apply: 1440 is one
  // day.
  field("addedTime", record.addedTime);
  field("freeDecorDownloadedId", record.freeDecorDownloadedId);
  field("freeDecorLatestDownloadId", record.freeDecorLatestDownloadId);
  // Passed as a plain map, without FlagMap, although it has the same type as
  // hasBoughtFreeDecorFreeItem.
  field("freeDecorDownloadIdDict", record.freeDecorDownloadIdDict);
  // Despite its name, this is not saved as a number of milliseconds, because of the wrapper.
  field("freeDecorLatestUpdateTimeStamp", IsoDate{record.freeDecorLatestUpdateTimeStamp});
  field("freeDecorVisitUploadTime", IsoDate{record.freeDecorVisitUploadTime});
  field("hasShowSubmissionStarted", record.hasShowSubmissionStarted);
  field("hasShowSubmissionReminder", record.hasShowSubmissionReminder);
  field("hasShowStartVoting", record.hasShowStartVoting);
  field("hasShowStartClaimResult", record.hasShowStartClaimResult);
  // The three large parts come last, each under its own key as a separate object. That is what
  // lets "a" mean a different member in each of them. The keys are "private", "public" and
  // "social", without the "Data" of the member names.
  field("private", record.privateData);
  field("public", record.publicData);
  field("social", record.socialData);
}

}  // namespace tilenook::saved
