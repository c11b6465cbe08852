#pragma once

#include <vector>

#include "content/obstacles/base/obstacle.h"

namespace tilenook {

// Loses a layer to every direct hit, and at most one to each match beside it. It starts with all of its
// template's layers.
class LayeredObstacle : public Obstacle, public ILayered, public virtual INeedToBeSetup {
 public:
  struct Layer {
    Ref<Node> look;              // shown while this layer is the outermost; optional
    std::vector<Debris> debris;  // thrown when it is lost
  };

  void Initialize() override;
  int GetLayerCount() const override { return static_cast<int>(layerObjects.size()); }
  // Comes with 0 as it is destroyed; after a Vacuum hit, twice.
  void OnChangeLayer(int newLayer) override;
  int DestroyReward() const override { return 3; }

  void Serialize(XmlWriter::Element element) const override { element.Set("layer", layer); }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    info["layer"].SetInt(element.Int("layer"));
  }

  std::vector<Layer> layerObjects;  // the innermost first

 protected:
  // Without a sound or debris.
  void SetLayer(int newLayer);
  void OnMatchBeside(ISlotContent& matched, Slot& touched) override;
  void Shatter() override { OnChangeLayer(0); }

 private:
  void ShowLayer(int newLayer);

  int shownLayer = 0;
};

// One that starts with as many layers as its parameter "layer" says.
class StackedObstacle : public LayeredObstacle {
 public:
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override {
    SetLayer(info["layer"].Int());
  }
  bool Accepts(const SlotContent& info, const LevelDesign& /*design*/) const override {
    return info["layer"].Int() >= 1 && info["layer"].Int() <= GetLayerCount();
  }
};

}  // namespace tilenook
