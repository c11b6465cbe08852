#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// Falls while it is shut, and sticks to its cell once it is open.
class PaintBucket final : public LayeredObstacle {
  void OnChangeLayer(int newLayer) override {
    LayeredObstacle::OnChangeLayer(newLayer);
    if (slot) slot->gravity = newLayer == 0;
  }
};

void Build(Node& node) {
  const Debris paint = Debris::Splash({Color::Hex(0xff8fc8), Color::Hex(0xe8449a)});
  ObstacleKit::AddLayers(node.Add<PaintBucket>(),
                         {"paint_bucket", "Sounds/SFX/paintbucket_destroy", "Sounds/SFX/paintbucket_open"},
                         {{"paint_bucket_open", {paint, paint}}, {"paint_bucket", {Debris::Metal(), paint}}});
}

}  // namespace

void RegisterPaintBucket() { ObstacleKit::Register({"PaintBucket", Build}); }

}  // namespace tilenook
