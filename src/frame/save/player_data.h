#pragma once

#include "frame/save/private_data.h"
#include "frame/save/social_data.h"

namespace tilenook {

// What other players could be shown about this one.
struct PublicData {
  std::string playerName;
  int currentLevelPlayed = 0;  // Normal levels won.
  std::vector<bool> roomUnlocked = {true};
  DateTime lastTimePlayed;
  int currentRoom = 0;
  std::string facebookId;
  int currentRoomFreeDecor = 0;
  DateTime firstDayPlayed;
  std::string profileFaceName;

  // No feature uses these; they are loaded and written back so that saved files keep their content.
  OrderedMap<std::string, int> tournamentParticipated;
  bool hasUploadedFreeDecor = false;
  bool hasSubmitFreeDecorVoting = false;
  std::optional<std::string> teamId;
  std::string currentLeague;
  std::optional<std::vector<int>> tournamentWinningCounts;
};

// The player record: everything that the save file holds. The saved keys are listed in record_fields.h.
struct PlayerData {
  PrivateData privateData;
  PublicData publicData;
  SocialData socialData;

  bool skipTutorial = false;
  bool muteSound = false;
  bool muteMusic = false;
  bool isWindowed = false;
  bool disableCustomCursor = false;
  int consecutiveFailCount = 0;
  std::optional<std::vector<int>> weeklyEventFailCount;  // Losses per weekend stage.
  int todayTotalSession = 0;
  std::string currentLanguage;
  int64_t addedTime = 0;  // Minutes that the debug panel has added to the game clock.
  std::vector<std::string> freeDecorDownloadedId;
  std::vector<std::string> freeDecorLatestDownloadId;
  OrderedMap<std::string, bool> freeDecorDownloadIdDict;

  // No feature uses these; they are loaded and written back so that saved files keep their content.
  bool nameChangeOffered = false;
  OrderedMap<std::string, std::string> pendingRawDataToSave;
  CarriedJson pendingDataToSave{"{}"};
  CarriedJson pendingLoginCustomDatas{"[]"};
  CarriedJson pendingPaymentCustomDatas{"[]"};
  CarriedJson pendingFreeCurrencyCustomDatas{"[]"};
  CarriedJson pendingGameActionCustomDatas{"[]"};
  std::optional<std::string> lastFirebaseId;
  DateTime lastShowInterstitial;
  int needToShowLoginInfo = 0;
  DateTime freeDecorLatestUpdateTimeStamp;
  DateTime freeDecorVisitUploadTime;
  bool hasShowSubmissionStarted = false;
  bool hasShowSubmissionReminder = false;
  bool hasShowStartVoting = false;
  bool hasShowStartClaimResult = false;
};

}  // namespace tilenook
