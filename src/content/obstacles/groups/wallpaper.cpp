#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/obstacles/groups/united_obstacle.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// Torn off in five goes. Once one piece is bare, the tear runs through its whole group.
class Wallpaper final : public UnitedObstacle {
 public:
  static int Total() {
    return Count<Wallpaper>([](Wallpaper& piece) { return !piece.destroying; });
  }

 private:
  void Shatter() override {
    UnitedObstacle::Shatter();
    for (UnitedObstacle* piece : Standing()) {
      if (piece->slot->position.EightSideDistanceTo(slot->position) > 1) continue;
      // The move must not end, and perhaps the level with it, while the tear is still running.
      gravityLockers.Add(*piece);
      piece->CallLater(0, [piece] { piece->Collapse(); });
    }
    Project::onChipDestroyLayer.Raise(Total(), "Wallpaper");
  }
};

void Build(Node& node) {
  const Debris scraps{
      "scrap", {Color::Hex(0x3fae9c), Color::Hex(0xfff6e3), Color::Hex(0xff9dbf)}, 4, 0.34f, 9};
  ObstacleKit::AddLayers(node.Add<Wallpaper>(),
                         {"wallpaper_tile", "Sounds/SFX/wallpaper_destroy", "Sounds/SFX/wallpaper_rip"},
                         {{"wallpaper_1", {Debris::Dust()}},
                          {"wallpaper_2", {scraps}},
                          {"wallpaper_3", {scraps}},
                          {"wallpaper_4", {scraps}},
                          {"wallpaper_5", {scraps}}});
}

void BuildSurface(Node& node) {
  ObstacleKit::AddSkin(node, Color::Hex(0xa9794e), 0, 0);
  Node& plaster = node.AddChild("Plaster");
  plaster.SetLocalPosition({0, 0.02f});
  ObstacleKit::AddSkin(plaster, Color::Hex(0xf3dcb8), 2, 1);
}

}  // namespace

void RegisterWallpaper() {
  ObstacleKit::Register({"Wallpaper", Build}, {.shownTotal = Wallpaper::Total});
  Content::Register({{"WallpaperSurface", BuildSurface}});
}

}  // namespace tilenook
