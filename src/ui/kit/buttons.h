#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/kit.h"

namespace tilenook {

// A window or a scene's controller: it hears the buttons under its node by their names.
class ButtonHandler {
 public:
  virtual ~ButtonHandler() = default;
  virtual void OnButtonClick(std::string_view button) = 0;
};

// A button in the shared look. It has a label or a sign, never both.
class KitButton : public Button {
 public:
  void SetTone(Tone tone);

  Ref<Label> label;
  Ref<Image> sign;
};

// A button calls its action, or without one the nearest ButtonHandler on or above it, passing its own
// name. The handler plays the click sound.
namespace Kit {

inline const Vec2 kButtonSize{380, 140};
inline const Vec2 kRoundButtonSize{124, 124};

KitButton& AddButton(Node& parent, std::string name, const Place& place, Tone tone, const Phrase& phrase = {},
                     Action action = {});
// With a sign from the glyph sheet before the words: "video", "home".
KitButton& AddSignedButton(Node& parent, std::string name, const Place& place, Tone tone,
                           std::string_view glyph, const Phrase& phrase);
// With a sign from the glyph sheet: "close", "gear", "left".
KitButton& AddRoundButton(Node& parent, std::string name, const Place& place, Tone tone,
                          std::string_view glyph, Action action = {});
// A round cream button showing a picture, as for boosters and the hub's events.
KitButton& AddPictureButton(Node& parent, std::string name, const Place& place, SpriteRef picture,
                            Action action = {});
// Makes any node a button over its whole rectangle.
Button& MakeButton(Node& node, Action action = {});

// A card that is one button, with a sign, words and a check box. Gives the check mark.
Node& AddSwitchRow(Node& frame, std::string name, float y, std::string_view glyph, const Phrase& phrase);

}  // namespace Kit
}  // namespace tilenook
