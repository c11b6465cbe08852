/*
 * Builds two gift boxes in the same way, one plain and one in a colour, and registers each under
 * its own name.
 */
#include "content/obstacles/single_hit/gift_boxes.h"

#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

void BuildPlain(Node& node) {
  ObstacleKit::AddPlain<GiftBox>(
      node, {"gift_box", "Sounds/SFX/giftbox_destroy"},
      {Debris::Paper({Color::Hex(0xfff0d0), Color::Hex(0xff77ae)}), Debris::Glitter()});
}

void BuildColored(Node& node) {
  ObstacleKit::AddPlain<ColorGiftBox>(node, {"{}_gift_box", "Sounds/SFX/giftbox_destroy"},
                                      {Debris::Paper({}), Debris::Glitter()});
}

}  // namespace

void RegisterGiftBoxes() {
  ObstacleKit::Register({"GiftBox", BuildPlain});
  // The icon name of this one is a pattern with a gap for the colour, so a fixed picture is named
  // here.
  ObstacleKit::Register({"ColorGiftBox", BuildColored}, {.picture = "M3/obstacles/rainbow_gift_box"});
}

}  // namespace tilenook
