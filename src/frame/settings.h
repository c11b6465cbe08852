#pragma once

#include <string>
#include <string_view>

namespace tilenook {

namespace TargetPlatform {
inline constexpr std::string_view GooglePlay = "GooglePlay";  // Packages come from the content server.
inline constexpr std::string_view Amazon = "Amazon";          // Packages come from the data folder.
}  // namespace TargetPlatform

namespace Publisher {
inline constexpr std::string_view NONE = "None";
inline constexpr std::string_view TMK = "Tamarisk";
inline constexpr std::string_view CV = "Corvane";
}  // namespace Publisher

// The build's switches and settings. Nothing here is saved: every start begins from these values.
struct Settings {
  // Reads "Settings.json" from the data folder. Throws when it is missing or malformed.
  static void Load();
  // Any text in that file, by a path such as "links/termsOfService" or "services/FB_APP_ID"; empty when there
  // is none.
  static std::string Text(std::string_view path);

  // From "Settings.json". None of these may be logged.
  static inline std::string savePassword;
  static inline std::string saveSalt;       // Hexadecimal.
  static inline std::string contentServer;  // Ends with "/"; empty when the build has no server.
  static inline std::string testWord;       // A player whose name holds it gets the server's test packages.
  static inline std::string levelTestingAccessName;
  static inline std::string timeSource;  // "device" or "none".

  // From "Details.txt".
  static inline std::string targetPlatform;
  static inline bool enableFreeDecor = true;

  static inline std::string publisher{Publisher::NONE};
  static inline bool extensionFontLoaded = false;
  static inline bool enableVisitDecor = false;  // copied from the session configuration by the hub

  // For developers.
  static inline bool cheatActivate = false;
  static inline bool showDebugPanel = true;
  static inline bool showTutorials = true;
  static inline bool unlockAllFeatures = false;
  static inline bool testIapAndAds = false;
  static inline bool enableAnalytics = false;
  static inline bool forceSpender = false;
};

}  // namespace tilenook
