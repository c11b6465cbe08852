/*
 * Forwards log lines to the debug panel's overlay: the listener posts each one to the main thread,
 * where Show decorates and appends it. The listener is set between OnEnable and OnDisable, but a
 * line posted before the end can still arrive after it.
 */
#include "frame/debug/global_log_handler.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/text/markup.h"
#include "frame/core.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/debug/log_overlay.h"

namespace tilenook {
namespace {

std::string Decorate(LogLevel level, const std::string& message) {
  switch (level) {
    case LogLevel::Info: return "LOG: " + message;
    case LogLevel::Warning: return "<color=yellow>WARNING: " + message + "</color>";
    case LogLevel::Error: return "<color=red>ERROR!: " + message + "</color>";
    case LogLevel::Exception: return "<color=red>EXCEPTION!: " + message + "</color>";
  }
  return message;
}

void Show(LogLevel level, const std::string& message) {
  if (Core::isQuitting || !Core::Instance().debugPanelController) return;
  DebugPanelController& panel = *Core::Instance().debugPanelController;
  // Counts on Error and Exception ranking above the other levels. A panel that is not active is
  // left alone, though the line is still stored.
  if (level >= LogLevel::Error && panel.GetNode().IsActive()) panel.overlay->SlideIn();
  panel.overlay->AppendOverlayDebugText(Decorate(level, Markup::Literal(message)));
}

}  // namespace

void GlobalLogHandler::OnEnable() {
  Log::SetListener([](LogLevel level, std::string_view message) {
    // The view is good only during the call, so the text is copied before it waits in the queue.
    MainThreadQueue::Post([level, copy = std::string(message)] { Show(level, copy); });
  });
}

void GlobalLogHandler::OnDisable() { Log::SetListener({}); }

}  // namespace tilenook
