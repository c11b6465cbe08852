#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/platform/date_time.h"

namespace tilenook {

// One friend. The id is the key under which it sits in SocialData::friends.
struct Friend {
  std::optional<std::string> name;
  DateTime lastAskLives;
  DateTime lastSendLives;
  DateTime friendSince;
  std::optional<std::string> level;
  std::optional<std::string> facebookId;
  int64_t lastUpdateProfile = 0;
  std::optional<std::string> challengeLevel;
  std::optional<std::string> currentVersion;
  bool hasClaimedReferralReward = false;
  bool isInvited = false;
  bool isInviter = false;
  std::optional<std::string> profileFaceName;
};

// Friends, mails and invitations. No feature uses them; they are carried through the save unchanged.
struct SocialData {
  DateTime lastUpdateUserMails;
  DateTime lastUpdateAdminMails;
  OrderedMap<std::string, int> receivedAdminMails;
  OrderedMap<std::string, Friend> friends;
  DateTime lastUpdateFriendList;
  OrderedMap<std::string, std::string> invitedFriends;
};

}  // namespace tilenook
