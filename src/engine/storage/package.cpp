#include "engine/storage/package.h"

#include <zip.h>

#include <limits>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/storage/sprite_atlas.h"

namespace tilenook {
namespace {

constexpr int kMaxReads = 4096;
constexpr zip_uint64_t kMaxListBytes = 1 << 20;

// Reads entries against one budget, which bounds what a small hostile file can make us allocate. A file
// whose entries together state more than the budget is refused before anything is unpacked.
class Archive {
 public:
  Archive(std::string_view bytes, zip_uint64_t maxBytes) : bytesLeft(maxBytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!zip) {
      zip_source_free(source);
      throw std::runtime_error("not a package");
    }
    RefuseMoreThan(maxBytes);
  }

  std::string Read(const std::string& name,
                   zip_uint64_t maxBytes = std::numeric_limits<zip_uint64_t>::max()) {
    zip_stat_t stat;
    if (zip_stat(zip.get(), name.c_str(), 0, &stat) != 0)
      throw std::runtime_error("the package lacks " + name);
    if (stat.size > std::min(bytesLeft, maxBytes) || --readsLeft < 0) {
      throw std::runtime_error("the package is too large");
    }
    bytesLeft -= stat.size;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), stat.index, 0),
                                                                  zip_fclose);
    // Asking for one byte more reaches the end, where the checksum and the stated size are verified.
    std::string bytes(stat.size + 1, '\0');
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      throw std::runtime_error("the package's " + name + " is damaged");
    }
    bytes.pop_back();
    return bytes;
  }

 private:
  // Reading holds each entry to the size that it states, so their sum bounds the whole.
  void RefuseMoreThan(zip_uint64_t maxBytes) const {
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMaxReads) throw std::runtime_error("the package holds too many files");
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t stat;
      if (zip_stat_index(zip.get(), i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        throw std::runtime_error("the package is damaged");
      if (stat.size > maxBytes) throw std::runtime_error("the package is too large");
      maxBytes -= stat.size;
    }
  }

  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
  zip_uint64_t bytesLeft;
  int readsLeft = kMaxReads;
};

void AddAsset(Package& package, Archive& archive, const std::string& file) {
  if (file.ends_with(".atlas")) {
    const auto sprites = ReadSpriteAtlas(
        archive.Read(file), [&](const std::string& page) { return Texture::FromPng(archive.Read(page)); });
    package.sprites.insert(package.sprites.end(), sprites.begin(), sprites.end());
    return;
  }
  const std::string_view name = LastSegment(file);
  auto& assets = file.ends_with(".otf") || file.ends_with(".ttf") ? package.fonts : package.texts;
  assets.push_back({std::string(name.substr(0, name.rfind('.'))), archive.Read(file)});
}

}  // namespace

PackageRef Package::FromBytes(std::string_view name, std::string_view bytes, size_t maxBytes) {
  Archive archive(bytes, maxBytes);
  const auto package = std::make_shared<Package>();
  package->name = name;
  for (const std::string& file : Split(archive.Read("asset_list", kMaxListBytes), "\n")) {
    if (!file.empty()) AddAsset(*package, archive, file);
  }
  return package;
}

const std::string* Package::FindText(std::string_view assetName) const {
  for (const Asset& text : texts) {
    if (text.name == assetName) return &text.bytes;
  }
  return nullptr;
}

}  // namespace tilenook
