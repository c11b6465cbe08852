// The pixel work of the asset build; tools/assets/atlases.py drives it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cover.h"
#include "outline.h"
#include "packing.h"
#include "picture.h"

namespace tilenook::atlas {
namespace {

using Paths = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: atlas render SVG PNG [SVG PNG]...\n"
    "       atlas pack FOLDER PICTURE...\n"
    "a PICTURE is a PNG, or PNG=COVERING_PNG@LEFT,TOP,SCALE_X,SCALE_Y,SQUASH for one that the game draws\n"
    "under another: its pixel (x, y) lies at (LEFT + x * SCALE_X, TOP + y * SCALE_Y) of that one, which it\n"
    "may squash upright about its centre down to SQUASH of its height.\n"
    "pack writes FOLDER/0.png, FOLDER/1.png ... and prints, in pixels with y down:\n"
    "  page WIDTH HEIGHT            for each page\n"
    "  sprite PAGE X Y              for each PICTURE, in order\n"
    "  outline X Y X Y ...          for each polygon of the sprite above\n"
    "  cover X Y WIDTH HEIGHT ...   if only these boxes of it need drawing\n"
    "  uncovered X Y WIDTH HEIGHT ...  if only these need drawing while the covering picture is\n";

struct Source {
  std::string file;
  std::optional<Covering> covering;
};

// PNG, or PNG=COVERING_PNG@LEFT,TOP,SCALE_X,SCALE_Y,SQUASH.
Source ReadSource(const std::string& argument) {
  // The first '=' ends the name of the PNG and the first '@' after it ends that of the covering
  // one, so neither name may hold the sign that ends it.
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos) return {argument};
  const std::size_t at = argument.find('@', equals);
  if (at == std::string::npos) throw std::runtime_error("No placement in " + argument);
  Covering covering{Picture::ReadPng(argument.substr(equals + 1, at - equals - 1))};
  std::istringstream numbers(argument.substr(at + 1));
  char comma = 0;
  numbers >> covering.left >> comma >> covering.top >> comma >> covering.scaleX >> comma >> covering.scaleY >>
      comma >> covering.squash;
  // Reading the last number must run into the end of the text. Anything left behind it, such as
  // the comma of "10,20,2,2,0.5,3", keeps eof from being set and the argument is refused.
  if (!numbers || !numbers.eof()) throw std::runtime_error("A bad placement in " + argument);
  // For "a.png=b.png@10,20,2,2,0.5" this gives the file a.png under b.png, with left 10, top 20,
  // both scales 2 and squash 0.5.
  return {argument.substr(0, equals), std::move(covering)};
}

void PrintBoxes(const char* kind, const std::vector<Box>& boxes) {
  // No boxes means that nothing is saved, so the line is left out altogether, not printed without
  // numbers.
  if (boxes.empty()) return;
  std::printf("%s", kind);
  for (const Box& box : boxes) std::printf(" %d %d %d %d", box.x, box.y, box.width, box.height);
  std::printf("\n");
}

void Render(const Paths& pairs) {
  // Reading i + 1 needs an even count, which Run makes sure of before it calls this.
  for (std::size_t i = 0; i < pairs.size(); i += 2) Picture::RenderSvg(pairs[i]).WritePng(pairs[i + 1]);
}

void WritePages(const std::string& folder, const Paths& files, const std::vector<Picture>& sprites,
                const Packing& packing) {
  // The number is both the file's name and the index that placements refer to, so it must go up
  // for copied pages too.
  for (int number = 0; const Page& page : packing.pages) {
    const std::string path = folder + "/" + std::to_string(number) + ".png";
    if (page.onlySprite >= 0) {
      // A sprite alone on its page keeps its file byte for byte. copy_file throws if the path
      // exists already, so the folder must not hold a page of that number.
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

// The outline and box lines name no sprite. They belong to the last sprite line above them, which
// therefore has to come first.
void PrintSprite(const Picture& sprite, const Placement& place, const Covering* covering) {
  std::printf("sprite %d %d %d\n", place.page, place.x, place.y);
  for (const Polygon& polygon : TraceOutline(sprite)) {
    std::printf("outline");
    for (const Point point : polygon) std::printf(" %d %d", point.x, point.y);
    std::printf("\n");
  }
  const Cover cover = FindCover(sprite, covering);
  PrintBoxes("cover", cover.visible);
  PrintBoxes("uncovered", cover.uncovered);
}

void PackFiles(const std::string& folder, const Paths& arguments) {
  std::vector<Source> sources;
  // These three lists and the placements share one index, that of the argument, so nothing may be
  // skipped or sorted here.
  Paths files;
  std::vector<Picture> sprites;
  for (const std::string& argument : arguments) {
    sources.push_back(ReadSource(argument));
    files.push_back(sources.back().file);
    sprites.push_back(Picture::ReadPng(files.back()));
  }
  const Packing packing = Pack(sprites);
  WritePages(folder, files, sprites, packing);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // A reference, not a copy: the pointer handed on points into `sources`, which no longer grows
    // by now.
    const auto& covering = sources[i].covering;
    PrintSprite(sprites[i], packing.placements[i], covering ? &*covering : nullptr);
  }
}

int Run(const Paths& arguments) {
  // The word and whole pairs make an odd count: "render a.svg a.png" is 3, and 4 would leave a
  // picture without its target.
  if (arguments.size() >= 3 && arguments[0] == "render" && arguments.size() % 2 == 1) {
    Render({arguments.begin() + 1, arguments.end()});
  } else if (arguments.size() >= 3 && arguments[0] == "pack") {
    PackFiles(arguments[1], {arguments.begin() + 2, arguments.end()});
  } else {
    std::fputs(kUsage, stderr);
    // Wrong usage ends with 2, which sets it apart from the 1 that main returns for a failure
    // during the work.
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
    // Lines printed before the failure still reach standard output, so only the exit status tells
    // whether the list is whole.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
