/*
 * Builds the window that asks for a name and stores the answer in the public save data. The
 * field's submit event and the ok button both arrive in OnButtonClick, which hands over to Accept.
 * Arabic takes a detour: the typed text is kept in tempName while the field shows the fixed form,
 * and focusing the field brings the typed text back.
 */
#include "services/profile/w_change_name.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/widgets/input_field.h"
#include "frame/constants.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/arabic_text.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

// Without a tagged node, or a ButtonHandler on it, this logs a warning and play does not start.
void ContinueIntoPlay() {
  const Node* title = Scene::FindWithTag("GameController");
  if (auto* controller = title ? title->Get<ButtonHandler>() : nullptr)
    return controller->OnButtonClick("play");
  Log::Warning("[WChangeName] Error get TitleSceneController, ex: the scene has none");
}

}  // namespace

void WChangeName::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1000, 620}, {"your_name", "Your Name"}});
  Kit::AddLabel(frame, "Question", {{0, 130}, {820, 80}}, Style::kBody,
                {"ask_name", "What should we call you?"});

  Node& field = Kit::AddSurface(frame, "Input", {{0, 10}, {760, 124}}, Surface::Inset);
  const Place line{{}, {680, 90}};
  Label& hint =
      Kit::AddLabel(field, "Hint", line, Style::kCaption.Sized(44), {"enter_name", "Enter your name"});
  hint.color.a = 0.5f;
  inputText = field.Add<InputField>(Kit::AddLabel(field, "Text", line, Style::kHeading), &hint.GetNode());
  inputText->characterLimit = kLongestName;
  inputText->onChanged.Subscribe(*this,
                                 [this](const auto&) { inputText->Display().rightToLeft = HoldsArabic(); });
  inputText->onEndEdit.Subscribe(*this, [this] { OnEndEdit(); });
  inputText->onSubmit.Subscribe(*this, [this] { OnButtonClick("ok"); });
  // Puts the typed Arabic back before editing goes on; otherwise the next OnEndEdit would keep the
  // fixed form in tempName and fix it a second time.
  inputText->onFocus.Subscribe(*this, [this] {
    if (HoldsArabic()) inputText->SetText(tempName);
  });

  Kit::AddButton(frame, "ok", {{0, 140}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green, {"ok", "OK"});
}

void WChangeName::OnStart() { inputText->Focus(); }

bool WChangeName::HoldsArabic() const { return Utilities::IsArabicString(inputText->GetText()); }

void WChangeName::OnEndEdit() {
  if (!HoldsArabic()) return;
  tempName = inputText->GetText();
  inputText->SetText(Utilities::TryFixArabicText(tempName));
  // Cleared after SetText, so that an onChanged raised by it cannot leave the flag on.
  inputText->Display().rightToLeft = false;
}

void WChangeName::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // A second tap or submit while the window closes would otherwise run Accept again.
  if (Controller().IsClosing()) return;
  if (button == "ok") Accept();
  if (button == "close") CloseWindow();
}

void WChangeName::Accept() {
  const std::string name = Trim(inputText->GetText());
  // A name of spaces alone trims to nothing and leaves the window open.
  if (name.empty()) return;
  SaveManager::publicData().playerName = name;
  // Captures a copy of windowData, not this, because the callback runs once the window has closed.
  // The close button passes no callback, so completeAction runs only after a name was accepted.
  CloseWindow([data = windowData] {
    if (data.startOnClose) ContinueIntoPlay();
    Invoke(data.completeAction);
  });
  if (Core::Instance().TrackOnboarding(Constants::FIRST_INPUT_NAME)) {
    Log::Info("[TitleSceneController] Track First Input Name");
    WrapperClass::LogEvent("First Input Name");
  }
}

}  // namespace tilenook
