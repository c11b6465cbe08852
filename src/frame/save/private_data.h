/*
 * Holds the part of the player record that is kept under the "private" key, as plain values
 * without behaviour. The initial values are those of a newly made record. Saving and loading go
 * through Fields in record_fields.h, which names each member with its key, so a member added here
 * also needs a call there or it is lost between sessions. Renaming or moving a member does not
 * touch the file format, because the key texts and their order come from that list.
 */
#pragma once

#include "frame/save/carried_records.h"
#include "frame/save/feature_records.h"

namespace tilenook {

// The player's balances and progress. SaveManager::ModifyLoadedVariables grows the per-room, per-booster and
// per-dialogue lists to the sizes of the tables.
struct PrivateData {
  // A float keeps about seven significant digits, so sums of prices pick up small rounding errors.
  // Compare against a threshold, not for equality.
  float moneySpent = 0;
  std::string gameVersion;
  // A double counts whole coins exactly up to 2^53, where an int would overflow past
  // 2,147,483,647. totalGems and totalStars are ints and do have that lower limit.
  double totalCoins = 0;
  int totalGems = 0;
  int totalStars = 0;
  int starBoxProgress = 0;
  int boxTargetLevel = 0;
  std::vector<IAPPurchaseData> purchasedIAPs;
  // Starts empty, so an ad purpose is a valid index only once the list has been filled that far.
  std::vector<int> limitAdsBonusCounter;                 // Today's views per ad purpose.
  std::vector<int> prestigePoint;                        // Per room.
  // The inner lists are std::vector<bool>, whose elements are proxies: a loop with auto& over them
  // does not compile. Use auto&& or an index.
  std::vector<std::vector<bool>> prestigeRewardClaimed;  // Per room and tier.
  // Zero is a real variant, so a category without one needs -1. Test for a negative value before
  // using the entry as an index.
  std::vector<std::vector<int>> decorItemLevel;          // Per room and category: the variant in use, or -1.
  // Read with (value >> n) & 1. For example 6 is binary 110, so variants 1 and 2 are bought and
  // variant 0 is not. With a 32-bit int, n has to stay below 31 to keep clear of the sign bit.
  std::vector<std::vector<int>> decorItemBought;         // Per room and category: bit n is variant n.
  std::vector<std::vector<int>> decorBoughtOrder;
  std::vector<std::vector<int>> decorItemUnlocked;  // Bit sets like decorItemBought.
  std::vector<std::vector<bool>> decorCategoryUnlocked;
  std::vector<bool> dialogueShowed;                        // One flag per dialogue event.
  // The position is the booster id, so a new record owns 4 each of ids 0 to 3 and 3 each of ids 4
  // to 6.
  std::vector<int> currentAmulet = {4, 4, 4, 4, 3, 3, 3};  // Owned count per booster id.
  std::vector<CooldownData> cooldowns;
  DateTime firstDayPlayed;
  DateTime lastTimeLivesChanged;
  int lives = 0;
  FortuneWheelData fortuneWheelData;
  DateTime infiniteLife;  // When unlimited lives end.
  DateTime lastDailyBonusShowed;
  bool noAdsStatus = false;
  DateTime infiniteLifeStart;
  int currentChallengingLevel = 0;
  int energyDepletedCount = 0;
  int lastMaxLevelReached = 0;
  // Empty until there is progress to hold. Check it before access, since dereferencing an empty
  // optional is undefined behaviour.
  std::optional<WeeklyEventProgress> weeklyEventProgress;
  int totalLoginDays = 0;
  int lastDayLoginBonusClaimed = 0;
  int lastIndexLoginBonusClaimed = 0;
  DateTime lastLoginBonusIncrease;
  bool dontShowMaxLevelNotif = false;
  int zuvaruVuvodaStep = 0;
  int daruvezIdadideroStep = 0;
  DateTime zuvaruVuvodaResetDate;
  DateTime daruvezIdadideroResetDate;
  int questStatus = 0;
  int levelofthedayLoseCounter = 0;
  bool levelofthedayHasPlayedGame = false;
  bool levelofthedayComplete = false;
  int levelofthedayTierRewards = 0;
  DateTime levelofthedayStartEventDate;
  int movesCollectorCurrentMovesCount = 0;
  DateTime movesCollectorResetDate;
  int levelOfTheDayConsecutiveWin = 0;
  int totalSeasonalCurrency = 0;
  bool oneShotFailed = false;
  std::vector<bool> movesCollectorClaimList;
  std::vector<bool> allDecorPrestigeClaimed;
  std::vector<FreeDecorSaveData> freeDecorSaveDatas;
  bool isFreeDecorRoom = false;
  OrderedMap<std::string, DailyRewardItem> dailyRewards;
  BoosterShopProgress boosterShopProgress;
  int totalPoints = 0;
  bool hasReceivedDefaultValuePoints = false;
  int pendingBypass = 0;  // Weekend tokens granted while the event was off.
  int voteCountToday = 0;
  int submissionCountToday = 0;
  // The firstTimeUnlock flags start true and are cleared later, while the notFirstTime flags below
  // start false and are set later. Mind the opposite sense when testing or resetting them.
  bool firstTimeUnlockZuvaruVuvoda = true;
  bool firstTimeUnlockDaruvezIdadidero = true;
  bool firstTimeUnlockMovesCollector = true;
  bool firstTimeUnlockWeeklyEvent = true;
  bool firstTimeUnlockLOTD = true;
  bool notFirstTimeEnterTitleScene = false;
  bool notFirstTimeClickPlay = false;
  std::vector<std::string> onboardingCheck;  // Onboarding marks reached so far.
  int changeProfilePictureTooltipShowedCount = 0;
  DateTime completeOnboardingDate;
  std::optional<TaskData> taskData;
  DateTime infiniteDrillEndDate;
  DateTime infiniteBombEndDate;
  DateTime infiniteBatteryEndDate;
  int pointSpent = 0;
  int varnelleOfferLimit = 0;
  std::vector<int> currentNormalLvlSpending;  // Per spending kind.
  DateTime temporaryNoAdsEndDate;
  bool shouldReportCustomAnalytics = false;
  int totalAdsViewed = 0;
  std::string deviceId;

  // No feature uses these; they are loaded and written back so that saved files keep their content.
  bool alreadyShowReviewAppWindow = false;
  int adsViewed = 0;
  // Has three entries from the start, unlike the member of the same name in PublicData, which is
  // optional and starts without a list.
  std::vector<int> tournamentWinningCounts = {0, 0, 0};
  // No value and an empty list are two different states here. Keep them apart, so that a loaded
  // save is written back as it was.
  std::optional<std::vector<int>> achievementCounter;
  std::optional<std::vector<int>> achievementState;
  DateTime lastClosedApp;
  int totalActiveDaysPlayed = 0;
  DateTime lastSavedDate;
  bool appReviewed = false;
  std::vector<SpecialOffer> specialOffers;
  int backupIndexToSave = 0;
  DateTime appLastInactive;
  bool hasLikedPage = false;
  bool friendsGemReward = false;
  std::vector<TreasureChestOffer> treasureChestOffer;
  std::vector<int> completedEventID;
  std::optional<CashbackPromoData> activeCashbackPromo;
  int levelofthedayID = 0;
  std::optional<std::vector<CashbackPromoData>> cashbackPromoOffer;
  int currentQuestId = 0;
  int movesCollectorID = 0;
  bool movesCollectorClaim = false;
  std::optional<AnnouncementProgress> announcementProgress;
  std::vector<std::string> unconsumedIAP;
  bool completeSurvey = false;
  bool forceLoadFromFirebase = false;
  OrderedMap<SeasonalType, SeasonalProgress> seasonalProgress;
  // Starts at -1 because 0 is already a room index.
  int lastEnterSeasonDecorRoom = -1;
  bool hasBuySeasonalFirstPack = false;
  int oneShotCount = 0;
  std::string currentLeague;
  bool showTournamentPopUp = true;
  std::optional<std::string> currentActiveSeasonalId;
  std::optional<std::string> lastTeamChatKey;
  int totalAvailableFreeDecorInventory = 0;
  std::optional<std::string> currentVotingId;
  bool hasVote = false;
  bool canShowSeasonalEndedAnnouncement = false;
  DateTime lastTimeClaimCalendarEvent;
  std::vector<bool> calendarEventRewardClaimed;
  std::string miniTournamentJoined;
  std::vector<std::string> claimedLeaderboardID;
  bool hasSeenFreeDecorTutorial = false;
  bool hasBoughtFreeDecorFirstItem = false;
  OrderedMap<std::string, bool> hasBoughtFreeDecorFreeItem;
  DateTime timeToShowFreeDecorPromo;
  bool hasSeenDesignContestHelp = false;
  DateTime lastTimeClaimCalendarEventBonusAds;
  bool firstTimeUnlockTournament = true;
  bool firstTimeUnlockMiniTournament = true;
  bool firstTimeUnlockLeaderboard = true;
  bool firstTimeUnlockTeam = true;
  bool hasSeenWTournamentTutorial = false;
  int showWConnectInfoCount = 0;
  DateTime luckyDeal1EndDate;
  int normalLevelLuckyDeal1LastShow = 0;
  int challengeLevelLuckyDeal1LastShow = 0;
  DateTime luckyDeal2EndDate;
  bool doneProfileTutorial = false;
  int trackLevelCounter = 0;
  int levelFirstPurchaseIAP = 0;
  DateTime lastTimeTrackLevelReachedDate;
  OrderedMap<std::string, AnnouncementProgress> announcementProgressDict;
  bool hasShowedWappierIntro = false;
  std::optional<std::string> lastVotedContestId;
  bool forceClearFreeDecorDownloadList = false;
  bool hasShowSurveyOffer = false;
  int daysPlayedFirstPurchase = 0;
  std::vector<SpecialOffer> monthlyPassOffers;
  bool hasSentFirstSpendAnalytics = false;
  std::optional<AppsFlyerData> appsflyerData;
  std::vector<std::string> fixDataToggleList;
};

}  // namespace tilenook
