#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tilenook {

struct Package;
// Null stands for "no package". What was taken from a package outlives it.
using PackageRef = std::shared_ptr<const Package>;

// The content of a package file: a zip of data only, whose entry "asset_list" names the assets in order.
// It is unpacked in memory, so no name inside it ever reaches the file system.
struct Package {
  struct Asset {
    std::string name;  // without folder and extension
    std::string bytes;
  };

  // Throws for anything but a sound package that unpacks to at most `maxBytes`. When the bytes are those of
  // the file `onDisk`, its pictures are read again from there when they are decoded, rather than kept.
  static PackageRef FromBytes(std::string_view name, std::string_view bytes, size_t maxBytes,
                              const std::string& onDisk = "");

  // Null when there is no text of that name.
  const std::string* FindText(std::string_view assetName) const;

  std::string name;
  std::vector<Asset> texts;
  std::vector<Asset> fonts;
  std::vector<SpriteRef> sprites;
};

}  // namespace tilenook
