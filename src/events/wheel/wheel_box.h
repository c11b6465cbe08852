#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/kit/buttons.h"

namespace tilenook {

class ParticleSystem;

// The box beside the fortune wheel, with the gauge that spins fill. Its button is "box".
class WheelBox : public Component {
 public:
  static WheelBox& Create(Node& parent, Vec2 at);

  // A spark flies in from a world position, and the gauge catches up with the record.
  void AddSpinFrom(Vec2 position);
  // Full and glowing, and not yet being opened.
  bool CanOpen() const { return boxButton->interactable; }
  // Rattles, and then pays and empties the box.
  Routine Open();

 private:
  void OnCreate() override;
  void AddGauge();
  void UpdateBoxFill();
  void SetReady(bool ready);
  void Claim();

  Ref<Button> boxButton;
  Ref<Node> boxImg;
  Ref<Image> boxFill;
  std::vector<Ref<Node>> barsRT;
  Ref<Node> boxCircleGlowRepeat;
  Ref<ParticleSystem> boxCircleGlow;
  Ref<ParticleSystem> gemPS;
  Ref<Node> confettiPS;
  Tween shake;
  Tween fade;
};

}  // namespace tilenook
