/*
 * Answers questions about the machine through SDL and the system. The language and the two folders
 * are kept for the whole program: each is looked up on first use, unless a setter has filled it
 * before.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/window.h"
#include "engine/storage/encoding.h"

namespace tilenook {
namespace {

std::string language;
std::string homeFolder;
std::string dataFolder;

std::string TakeText(char* fromSdl) {
  // SDL returns null when it has no path, and the current folder stands in. The text is copied
  // before SDL's buffer is freed.
  std::string text = fromSdl ? fromSdl : ".";
  SDL_free(fromSdl);
  return text;
}

std::string TidyFolder(const std::string& folder) {
  std::string path = std::filesystem::absolute(folder).lexically_normal();
  // Normalising keeps a closing slash, so it is cut off here, except from the root folder, which
  // is nothing else.
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

std::string MachineName() {
  std::string id;
  if (std::ifstream("/etc/machine-id") >> id) return id;
  std::array<char, 256> host{};
  // The last byte is held back and stays zero, so a name that is cut short still ends.
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

}  // namespace

std::string Device::SystemLanguage() {
  if (language.empty()) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the first of the preferred locales counts. The list is a single allocation, so one
    // SDL_free releases it all.
    language = locales && locales->language ? ToLower(locales->language) : "en";
    SDL_free(locales);
  }
  return language;
}

void Device::SetSystemLanguage(std::string code) { language = std::move(code); }

std::string Device::Platform() { return SDL_GetPlatform(); }

bool Device::IsHandheld() {
  const std::string platform = Platform();
  return platform == "Android" || platform == "iOS";
}

std::string Device::Id() { return ToHex(Sha256("tilenook:" + MachineName()).substr(0, 16)); }

const std::string& Device::HomeFolder() {
  if (homeFolder.empty()) homeFolder = TidyFolder(TakeText(SDL_GetPrefPath("", "Tilenook")));
  return homeFolder;
}

void Device::SetHomeFolder(const std::string& folder) {
  homeFolder = TidyFolder(folder);
  std::filesystem::create_directories(homeFolder);
}

const std::string& Device::DataFolder() {
  // The program's folder "/opt/game/bin/" leads to "/opt/game/data" once TidyFolder has resolved
  // the "..".
  if (dataFolder.empty()) dataFolder = TidyFolder(TakeText(SDL_GetBasePath()) + "/../data");
  return dataFolder;
}

void Device::SetDataFolder(const std::string& folder) { dataFolder = TidyFolder(folder); }

bool Device::OpenLink(std::string_view url) {
  const bool allowed =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (!allowed) {
    Log::Warning(fmt::format("Not a link that can be opened: \"{}\"", url));
    return false;
  }
  Log::Info(fmt::format("Opening {}", url));
  // SDL_OpenURL returns 0 on success. Without a window an allowed address counts as opened.
  return !Window::IsOpen() || SDL_OpenURL(std::string(url).c_str()) == 0;
}

void Device::SetCursorVisible(bool visible) {
  if (Window::IsOpen()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace tilenook
