#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/widgets/control.h"

namespace tilenook {

class Image;
class Text;

// One line of text that the player types. It is edited from a tap on it until Enter or a tap elsewhere.
class InputField : public Control {
 public:
  // The display shows the text literally, shrunk to fit. The placeholder is active while there is none.
  explicit InputField(Text& display, Node* placeholder = nullptr);

  std::string GetText() const;
  // Puts the caret at the end and raises `onChanged` when the text changes. The limits apply here too.
  void SetText(std::string_view text);
  Text& Display() const { return *display; }

  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  int characterLimit = 0;  // 0: none.

  Event<const std::string&> onChanged;
  Event<> onFocus;
  Event<> onEndEdit;
  Event<> onSubmit;  // After onEndEdit, when Enter ended it.

 protected:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool Accepts(char32_t character) const;
  void Replace(int from, int to, std::string_view typed);
  void MoveCaret(int index);
  void ReadKeys();
  void Show();
  void ShowCaret();

  Ref<Text> display;
  Ref<Node> placeholder;
  Ref<Image> caret;
  std::u32string characters;
  int caretIndex = 0;
  double caretMovedAt = 0;
  bool focused = false;
};

}  // namespace tilenook
