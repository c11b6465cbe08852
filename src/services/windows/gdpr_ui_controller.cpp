#include "services/windows/gdpr_ui_controller.h"

#include "engine/core/frame_time.h"
#include "engine/platform/device.h"
#include "engine/widgets/canvas.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void GDPRUIController::Build(Node& root) {
  root.Add<ScreenCanvas>("Top Layer Canvas", 0);
  root.Add<Image>(Palette::kNight.WithAlpha(0.8f));
  root.Add<GDPRUIController>();

  Node& frame = Kit::AddWindowFrame(root, {{1160, 760}, {"consent_title", "Before You Play"}, false});
  Kit::AddLabel(frame, "Message", {{0, 140}, {960, 220}}, Style::kBody,
                {"consent_message", "Please read and accept our Terms of Service and our Privacy Policy."});
  Kit::AddButton(frame, "terms", {{-245, -55}, {460, 116}}, Tone::Blue,
                 {"terms_of_service", "Terms of Service"});
  Kit::AddButton(frame, "privacy", {{245, -55}, {460, 116}}, Tone::Blue,
                 {"privacy_policy", "Privacy Policy"});
  Kit::AddButton(frame, "accept", {{0, 140}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green,
                 {"accept", "Accept"});
}

void GDPRUIController::OnStart() { Time::SetScale(0); }

void GDPRUIController::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "terms") Device::OpenLink(Settings::Text("links/termsOfService"));
  if (button == "privacy") Device::OpenLink(Settings::Text("links/privacyPolicy"));
  if (button == "accept") Accept();
}

void GDPRUIController::Accept() {
  GDPRAccept.Raise();
  Time::SetScale(1);
  GetNode().Destroy();
}

}  // namespace tilenook
