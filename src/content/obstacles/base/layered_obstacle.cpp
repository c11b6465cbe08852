/*
 * Keeps picture, sound and debris in step with the number of layers; shownLayer remembers what was
 * last shown.
 */
#include "content/obstacles/base/layered_obstacle.h"

namespace tilenook {

void LayeredObstacle::Initialize() {
  Obstacle::Initialize();
  SetLayer(GetLayerCount());
}

void LayeredObstacle::SetLayer(int newLayer) {
  layer = newLayer;
  ShowLayer(newLayer);
}

void LayeredObstacle::OnMatchBeside(ISlotContent& /*matched*/, Slot& touched) {
  if (FirstInThisMatch(*this)) touched.HitAndScore();
}

void LayeredObstacle::OnChangeLayer(int newLayer) {
  // A second call with the same layer stops here, so its sound and debris come once.
  if (newLayer >= shownLayer) return;
  Perform(newLayer > 0 ? "LayerDown" : "Destroying");
  // Going from 3 layers to 1 throws the debris of indexes 2 and 1, so a hit that skips layers
  // leaves none out.
  for (int lost = newLayer; lost < shownLayer; ++lost) Scatter(layerObjects.at(lost).debris, *this);
  ShowLayer(newLayer);
}

void LayeredObstacle::ShowLayer(int newLayer) {
  shownLayer = newLayer;
  for (int index = 0; index < GetLayerCount(); ++index) {
    if (const Ref<Node>& look = layerObjects[index].look) look->SetActive(index == newLayer - 1);
  }
}

}  // namespace tilenook
