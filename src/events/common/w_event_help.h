#pragma once

#include <optional>
#include <string>

#include "ui/kit/kit.h"

namespace tilenook {

// The framed page that explains an event: a title, a picture on the left and a text beside it.
class WEventHelp : public Component {
 public:
  static WEventHelp& Create(Node& window);

  void Init(std::string titleText, std::string descText, std::optional<Vec2> size = {}, SpriteRef spr = {});

 private:
  Ref<Label> title;
  Ref<Label> desc;
  Ref<Image> img;
};

}  // namespace tilenook
