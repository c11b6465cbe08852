/*
 * Shared text keys and one number, usable from any file that includes them. Onboarding marks are
 * written to the save record as text, so changing one stops it matching the records that already
 * hold it.
 */
#pragma once

#include <string_view>

namespace tilenook::Constants {

// Item names in reward texts.
inline constexpr std::string_view MONEY = "money";
inline constexpr std::string_view GEM = "gem";

// Preference keys.
inline constexpr std::string_view PP_LANGUAGE = "language";
inline constexpr std::string_view PP_PASSED_GDPR = "passed_gdpr";

// Onboarding marks.
inline constexpr std::string_view PASSED_CORE = "passed_core";
inline constexpr std::string_view PASSED_FIREBASE_DEPENDENCY = "passed_firebase_dependency";
inline constexpr std::string_view PASSED_FIREBASE_REMOTE_CONFIG = "passed_firebase_remote_config";
inline constexpr std::string_view FIRST_INPUT_NAME = "first_input_name";
inline constexpr std::string_view FIRST_ENTER_CLIENT_ROOM = "first_enter_client_room";
// Once the record holds this mark, TrackOnboarding adds no others.
inline constexpr std::string_view COMPLETE_ONBOARDING = "complete_onboarding";

inline constexpr int SUBMIT_VISIT_COOLDOWN = 15;

}  // namespace tilenook::Constants
