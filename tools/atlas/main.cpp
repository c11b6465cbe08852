// The pixel work of the asset build; tools/assets/atlases.py drives it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "outline.h"
#include "packing.h"
#include "picture.h"

namespace tilenook::atlas {
namespace {

using Paths = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: atlas render SVG PNG [SVG PNG]...\n"
    "       atlas pack FOLDER PNG...\n"
    "pack writes FOLDER/0.png, FOLDER/1.png ... and prints, in pixels with y down:\n"
    "  page WIDTH HEIGHT            for each page\n"
    "  sprite PAGE X Y              for each PNG, in order\n"
    "  outline X Y X Y ...          for each polygon of the sprite above\n";

void Render(const Paths& pairs) {
  for (std::size_t i = 0; i < pairs.size(); i += 2) Picture::RenderSvg(pairs[i]).WritePng(pairs[i + 1]);
}

void WritePages(const std::string& folder, const Paths& files, const std::vector<Picture>& sprites,
                const Packing& packing) {
  for (int number = 0; const Page& page : packing.pages) {
    const std::string path = folder + "/" + std::to_string(number) + ".png";
    if (page.onlySprite >= 0) {
      std::filesystem::copy_file(files[page.onlySprite], path);
    } else {
      Picture picture(page.width, page.height);
      for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (packing.placements[i].page == number) Paste(sprites[i], packing.placements[i], picture);
      }
      picture.WritePng(path);
    }
    std::printf("page %d %d\n", page.width, page.height);
    ++number;
  }
}

void PrintSprite(const Picture& sprite, const Placement& place) {
  std::printf("sprite %d %d %d\n", place.page, place.x, place.y);
  for (const Polygon& polygon : TraceOutline(sprite)) {
    std::printf("outline");
    for (const Point point : polygon) std::printf(" %d %d", point.x, point.y);
    std::printf("\n");
  }
}

void PackFiles(const std::string& folder, const Paths& files) {
  std::vector<Picture> sprites;
  sprites.reserve(files.size());
  for (const std::string& file : files) sprites.push_back(Picture::ReadPng(file));
  const Packing packing = Pack(sprites);
  WritePages(folder, files, sprites, packing);
  for (std::size_t i = 0; i < sprites.size(); ++i) PrintSprite(sprites[i], packing.placements[i]);
}

int Run(const Paths& arguments) {
  if (arguments.size() >= 3 && arguments[0] == "render" && arguments.size() % 2 == 1) {
    Render({arguments.begin() + 1, arguments.end()});
  } else if (arguments.size() >= 3 && arguments[0] == "pack") {
    PackFiles(arguments[1], {arguments.begin() + 2, arguments.end()});
  } else {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace tilenook::atlas

int main(int argc, char** argv) {
  try {
    return tilenook::atlas::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
