/*
 * Holds the text as code points and edits it at a caret while the field has focus. Typing,
 * deleting and SetText all go through Replace, which filters the input, moves the caret, refreshes
 * the display and then reports a change. Focus follows the pointer's selection: being selected
 * starts the editing and being deselected ends it.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/platform/input.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"

namespace tilenook {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 0.07f;  // of the font size
constexpr float kSmallestText = 0.4f;

}  // namespace

InputField::InputField(Text& display, Node* placeholder) : display(display), placeholder(placeholder) {
  squashes = false;
}

void InputField::OnAttach() {
  Control::OnAttach();
  display->richText = false;
  display->wrap = false;
  // A minimum of 0 counts as not set and becomes 0.4 of the font size, so 30 may shrink to 12.
  if (display->minFontSize == 0) display->minFontSize = display->fontSize * kSmallestText;
  // Must exist before Show, which ends by updating the caret.
  caret = display->GetNode().AddChild("Caret").Add<Image>();
  caret->tapTarget = false;
  Show();
}

std::string InputField::GetText() const { return ToUtf8(characters); }
void InputField::SetText(std::string_view text) { Replace(0, Count(characters), text); }
void InputField::Focus() { Pointer::Select(&GetNode()); }

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused = true;
  MoveCaret(Count(characters));
  onFocus.Raise();
}

void InputField::OnDeselect() {
  // A field that was not interactable can be selected without gaining focus; it then ends no edit
  // and raises nothing.
  if (!std::exchange(focused, false)) return;
  ShowCaret();
  onEndEdit.Raise();
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Cleared before the selection is dropped, so OnDeselect returns early and disabling raises no
  // `onEndEdit`.
  focused = false;
  if (Pointer::Selected() == &GetNode()) Pointer::Select(nullptr);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  // A tap that comes before focus places no caret here; OnSelect puts it at the end.
  if (!focused) return;
  const float x = display->GetNode().WorldToLocal(event.position).x;
  const auto distance = [&](int index) { return std::abs(display->CaretPosition(index).x - x); };
  int nearest = 0;
  // There is one more caret place than there are characters, hence the `<=`. On a tie the lower
  // index stays.
  for (int i = 1; i <= Count(characters); ++i) {
    if (distance(i) < distance(nearest)) nearest = i;
  }
  MoveCaret(nearest);
}

void InputField::OnUpdate() {
  if (focused) ReadKeys();
  ShowCaret();
}

void InputField::ReadKeys() {
  // In right-to-left text the left arrow must go forwards: from index 3 it gives 3 - (-1) = 4.
  const int forwards = display->rightToLeft ? -1 : 1;
  if (!Input::TypedText().empty()) Replace(caretIndex, caretIndex, Input::TypedText());
  // At index 0 the range would start at -1, which erase answers with an exception.
  if (Input::KeyDown(Key::Backspace) && caretIndex > 0) Replace(caretIndex - 1, caretIndex, "");
  if (Input::KeyDown(Key::Delete) && caretIndex < Count(characters)) Replace(caretIndex, caretIndex + 1, "");
  if (Input::KeyDown(Key::Left)) MoveCaret(caretIndex - forwards);
  if (Input::KeyDown(Key::Right)) MoveCaret(caretIndex + forwards);
  if (Input::KeyDown(Key::Home)) MoveCaret(0);
  if (Input::KeyDown(Key::End)) MoveCaret(Count(characters));
  if (Input::KeyDown(Key::Enter)) {
    Pointer::Select(nullptr);
    onSubmit.Raise();
  }
}

bool InputField::Accepts(char32_t character) const {
  // Checked for each character as it goes in: with a limit of 5 and 3 present, typing four adds
  // two and drops the rest.
  if (characterLimit > 0 && Count(characters) >= characterLimit) return false;
  return character >= U' ' && character != U'\x7f';
}

void InputField::Replace(int from, int to, std::string_view typed) {
  const std::u32string before = characters;
  characters.erase(from, to - from);
  for (const char32_t character : FromUtf8(typed)) {
    // `from` moves past each accepted character and so ends where the caret belongs. Inserting
    // "ox" at 1 in "cat" gives "coxat" with the caret at 3.
    if (Accepts(character)) characters.insert(from++, 1, character);
  }
  MoveCaret(from);
  Show();
  // Raised last, so handlers see the new text and caret. Text replaced by the same text raises
  // nothing.
  if (characters != before) onChanged.Raise(GetText());
}

void InputField::MoveCaret(int index) {
  caretIndex = std::clamp(index, 0, Count(characters));
  // Restarts the blink, so the caret shows right after each move.
  caretMovedAt = Time::UnscaledNow();
}

void InputField::Show() {
  display->SetText(GetText());
  if (placeholder) placeholder->SetActive(characters.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  // Visible for the first half of each second since the last move: shown at 1.2 s, hidden at 1.7
  // s.
  caret->SetEnabled(focused &&
                    std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!focused) return;
  caret->color = display->color;
  caret->GetRect().SetSize(Vec2{kCaretWidth, 1} * display->FittedFontSize());
  caret->GetNode().SetLocalPosition(display->CaretPosition(caretIndex));
}

}  // namespace tilenook
