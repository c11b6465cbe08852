#include "engine/storage/package.h"

#include <zip.h>

#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/texture_memory.h"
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

  // The file stays open, so what is read later is what was opened, even once the file is replaced.
  Archive(const std::string& file, zip_uint64_t maxBytes) : bytesLeft(maxBytes) {
    zip.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    if (!zip) throw std::runtime_error("not a package");
    RefuseMoreThan(maxBytes);
  }

  std::string Read(const std::string& name,
                   zip_uint64_t maxBytes = std::numeric_limits<zip_uint64_t>::max()) {
    const zip_stat_t stat = Stat(name);
    if (stat.size > std::min(bytesLeft, maxBytes) || --readsLeft < 0) {
      throw std::runtime_error("the package is too large");
    }
    bytesLeft -= stat.size;
    return ReadWhole(stat);
  }

  // Once more, as often as asked: the stated sizes were checked against the bound when it was opened.
  std::string ReadAgain(const std::string& name) { return ReadWhole(Stat(name)); }

  // Whether both hold the same bytes under that name.
  bool Matches(Archive& other, const std::string& name) {
    const zip_stat_t mine = Stat(name);
    const zip_stat_t theirs = other.Stat(name);
    return mine.size == theirs.size && mine.crc == theirs.crc;
  }

 private:
  zip_stat_t Stat(const std::string& name) {
    zip_stat_t stat;
    if (zip_stat(zip.get(), name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_CRC) == 0)
      throw std::runtime_error("the package lacks " + name);
    return stat;
  }

  std::string ReadWhole(const zip_stat_t& stat) {
    const std::string name = stat.name;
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

// A picture of a package on disk is read again from there whenever it is decoded, rather than kept.
TextureRef ReadPage(Archive& archive, const std::shared_ptr<Archive>& onDisk, const std::string& page) {
  std::string bytes = archive.Read(page);
  if (!onDisk) return Texture::FromPng(std::move(bytes));
  if (!onDisk->Matches(archive, page)) throw std::runtime_error("the package changed on disk");
  return TextureMemory::FromPngSource(std::move(bytes), [onDisk, page]() -> std::optional<std::string> {
    std::optional<std::string> bytes;
    RunGuarded([&] { bytes = onDisk->ReadAgain(page); });
    return bytes;
  });
}

void AddAsset(Package& package, Archive& archive, const std::shared_ptr<Archive>& onDisk,
              const std::string& file) {
  if (file.ends_with(".atlas")) {
    const auto sprites = ReadSpriteAtlas(
        archive.Read(file), [&](const std::string& page) { return ReadPage(archive, onDisk, page); });
    package.sprites.insert(package.sprites.end(), sprites.begin(), sprites.end());
    return;
  }
  const std::string_view name = LastSegment(file);
  auto& assets = file.ends_with(".otf") || file.ends_with(".ttf") ? package.fonts : package.texts;
  assets.push_back({std::string(name.substr(0, name.rfind('.'))), archive.Read(file)});
}

}  // namespace

PackageRef Package::FromBytes(std::string_view name, std::string_view bytes, size_t maxBytes,
                              const std::string& onDisk) {
  Archive archive(bytes, maxBytes);
  const auto file = onDisk.empty() ? nullptr : std::make_shared<Archive>(onDisk, maxBytes);
  const auto package = std::make_shared<Package>();
  package->name = name;
  for (const std::string& asset : Split(archive.Read("asset_list", kMaxListBytes), "\n")) {
    if (!asset.empty()) AddAsset(*package, archive, file, asset);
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
