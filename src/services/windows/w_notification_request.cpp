/*
 * Builds a prompt with a single Yes button and sends analytics one event when it opens and another
 * if the player agrees.
 */
#include "services/windows/w_notification_request.h"

#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WNotificationRequest::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1160, 640}, {"reminder_title", "Reminder"}});
  Kit::AddRays(frame, "Rays", {{-370, 45}, {340, 340}});
  Kit::AddIcon(frame, "Gift", {{-370, 45}, {230, 230}}, "gift");
  Kit::AddLabel(frame, "Question", {{140, 45}, {700, 270}}, Style::kBody,
                {"remind_daily_bonus",
                 "We can help remind you to open Daily Bonus tomorrow!\nIf you agree, please tap YES."});
  Kit::AddButton(frame, "yes", {{0, 140}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green, {"yes", "Yes"});
}

void WNotificationRequest::OnStart() { WrapperClass::LogEvent("Ask Enable Notification"); }

void WNotificationRequest::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // A tap while the window is closing still clicks but goes no further, so a quick second tap does
  // not log the confirmation again.
  if (Controller().IsClosing()) return;
  CloseWindow();
  // A button with another name closes the window without an event.
  if (button == "yes") WrapperClass::LogEvent("Confirm Enable Notification");
}

}  // namespace tilenook
