/*
 * Answers requests by path from an index that is read again only when the data folder changes.
 * Plain files are read from disk at each request, while an atlas is read when its sprites are
 * first wanted and then kept. Single lookups and whole-folder loads share those kept atlases, so
 * both give out the same sprite objects. The folders marked for full detail are held apart from
 * the index and consulted only when an atlas is read.
 */
#include "engine/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/render/texture_memory.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/sprite_atlas.h"

namespace tilenook::Resources {
namespace {

// The transparent comparison lets a string_view be looked up without building a string, and the
// order of the map is what makes List sorted.
template <typename Value>
using ByPath = std::map<std::string, Value, std::less<>>;

struct Atlas {
  std::string file;
  std::optional<std::vector<SpriteRef>> sprites;  // read on first use
};

struct Index {
  std::string dataFolder;
  bool isAvailable = false;
  ByPath<std::string> files;
  ByPath<Atlas> atlases;
  // Builders ask for the same sprites again and again, each a search of its atlas.
  std::unordered_map<std::string, SpriteRef, StringHash, std::equal_to<>> found;
};

Index ReadIndex(const std::string& dataFolder) {
  // The folder is noted even if the reading fails, so a bad index is not read again at each call.
  Index index{.dataFolder = dataFolder};
  const auto text = Files::Read(dataFolder + "/resources/index.json");
  index.isAvailable = text && RunGuarded([&] {
                        // The sorted kind of JSON object, since the ordered kind takes quadratic time to
                        // fill.
                        const auto json = nlohmann::json::parse(*text);
                        for (const auto& [path, file] : json.at("files").items()) {
                          index.files[path] = dataFolder + "/" + file.get<std::string>();
                        }
                        for (const auto& [folder, file] : json.at("atlases").items()) {
                          index.atlases[folder].file = dataFolder + "/" + file.get<std::string>();
                        }
                      });
  return index;
}

// Never destroyed: at exit its textures would outlive the graphics context.
Index& CurrentIndex() {
  static Index& index = *new Index;
  if (index.dataFolder != Device::DataFolder()) index = ReadIndex(Device::DataFolder());
  return index;
}

std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

bool IsWithin(std::string_view path, std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  // The folder's name must end where the match ends: "art/icons" is within "art", but
  // "artwork/icons" is not.
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string ReadOrThrow(const std::string& file) {
  auto bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file);
  return std::move(*bytes);
}

// Held outside the index, so the choice survives a change of the data folder.
std::vector<std::string>& FoldersInFullDetail() {
  static auto* folders = new std::vector<std::string>;
  return *folders;
}

const std::vector<SpriteRef>& SpritesOf(std::string_view folder, Atlas& atlas) {
  if (!atlas.sprites) {
    // Filled with an empty list first: an atlas that fails to load then counts as read, has no
    // sprites, and is not tried again at each lookup.
    atlas.sprites.emplace();
    const bool inFullDetail = std::ranges::any_of(
        FoldersInFullDetail(), [&](const std::string& kept) { return IsWithin(folder, kept); });
    RunGuarded([&] {
      atlas.sprites = ReadSpriteAtlas(ReadOrThrow(atlas.file), [&](const std::string& page) {
        // Pages lie beside the atlas's description. A null texture is passed on as it is, and
        // ReadSpriteAtlas throws for it.
        TextureRef texture = TextureMemory::FromPngFile(fmt::format("{}/{}", FolderOf(atlas.file), page));
        if (texture && inFullDetail) texture->KeepFullDetail();
        return texture;
      });
    });
  }
  return *atlas.sprites;
}

}  // namespace

bool Exists(std::string_view path) { return CurrentIndex().files.contains(path); }

std::optional<std::string> FindText(std::string_view path) {
  const auto& files = CurrentIndex().files;
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : Files::Read(found->second);
}

std::optional<Files::FileInParts> FindInParts(std::string_view path) {
  const auto& files = CurrentIndex().files;
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : Files::OpenInParts(found->second);
}

std::string LoadText(std::string_view path) {
  // A file that is in the index but cannot be read is logged the same way as an unknown path.
  auto text = FindText(path);
  if (!text) Log::Error(fmt::format("No resource \"{}\"", path));
  return std::move(text).value_or("");
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& [path, file] : CurrentIndex().files) {
    // The file's folder is compared, not its path: a plain file "art/icons" belongs to "art" and
    // is not listed for "art/icons".
    if (IsWithin(FolderOf(path), folder)) paths.push_back(path);
  }
  return paths;
}

SpriteRef FindSprite(std::string_view path) {
  Index& index = CurrentIndex();
  if (const auto known = index.found.find(path); known != index.found.end()) return known->second;
  // For "AllScene/icons/money" the atlas is that of "AllScene/icons" and the sprite's name is
  // "money".
  const auto atlas = index.atlases.find(FolderOf(path));
  if (atlas == index.atlases.end()) return nullptr;
  const std::string_view name = LastSegment(path);
  for (const SpriteRef& sprite : SpritesOf(atlas->first, atlas->second)) {
    // Only hits are remembered; a miss searches the kept atlas again.
    if (sprite->name == name) return index.found.emplace(path, sprite).first->second;
  }
  return nullptr;
}

SpriteRef LoadSprite(std::string_view path) {
  SpriteRef sprite = FindSprite(path);
  if (!sprite) Log::Error(fmt::format("No sprite \"{}\"", path));
  return sprite;
}

std::vector<SpriteRef> LoadAllSprites(std::string_view folder) {
  std::vector<SpriteRef> all;
  for (auto& [path, atlas] : CurrentIndex().atlases) {
    if (!IsWithin(path, folder)) continue;
    const auto& sprites = SpritesOf(path, atlas);
    all.insert(all.end(), sprites.begin(), sprites.end());
  }
  return all;
}

bool IsAvailable() { return CurrentIndex().isAvailable; }

void KeepFullDetail(std::string folder) {
  if (!Contains(FoldersInFullDetail(), folder)) FoldersInFullDetail().push_back(std::move(folder));
}

}  // namespace tilenook::Resources
