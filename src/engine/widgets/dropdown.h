#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/widgets/control.h"

namespace tilenook {

class Text;

// One choice out of several. A click opens the list below it, written in the style of the label.
class Dropdown : public Control {
 public:
  // The label shows the chosen option.
  Dropdown(Text& label, std::vector<std::string> options);

  const std::vector<std::string>& Options() const { return options; }
  int Value() const { return value; }
  const std::string& ChosenText() const { return options.at(value); }
  // Raises `onChanged` when the choice changes. An index that is no option is ignored.
  void SetValue(int index);

  bool IsOpen() const { return static_cast<bool>(list); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;

  SpriteRef listSprite;  // Without one the list is plain white.
  Event<int> onChanged;

 protected:
  void OnAttach() override;
  void OnDisable() override;

 private:
  void BuildList(Node& node);
  void BuildOption(Node& node, int index);

  Ref<Text> label;
  std::vector<std::string> options;
  int value = 0;
  Ref<Node> list;
};

}  // namespace tilenook
