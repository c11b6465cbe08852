#pragma once

#include <string>
#include <string_view>

namespace tilenook {

// What the game knows of the machine that it runs on.
class Device {
 public:
  // The two-letter ISO 639 code in lower case: "de", "ja". "en" when the system names none.
  static std::string SystemLanguage();
  static void SetSystemLanguage(std::string code);
  // The same in every run on this machine, and of no use for recognising it elsewhere.
  static std::string Id();
  // "Linux", "Android", "Windows", "Mac OS X" and so on.
  static std::string Platform();
  // Android or iOS, which have their own app stores and no mouse.
  static bool IsHandheld();

  // Where the game's private files go. No folder here ends with a slash.
  static const std::string& HomeFolder();
  // Creates the folder when it is missing.
  static void SetHomeFolder(const std::string& folder);
  // The read-only files that ship with the game; by default "data" beside the program's folder.
  static const std::string& DataFolder();
  static void SetDataFolder(const std::string& folder);

  // Hands a web or mail address to the system; other kinds are refused. Without a window it is only logged.
  static bool OpenLink(std::string_view url);
  static void SetCursorVisible(bool visible);
};

}  // namespace tilenook
