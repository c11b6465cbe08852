/*
 * Adds a named button to the attached console on first use, then subscribes each further action of
 * that name to the same event.
 */
#include "frame/debug/debug_panel.h"

#include "ui/kit/buttons.h"

namespace tilenook {

void DebugPanel::AddDelegate(const std::string& name, const Object& owner, Action action) {
  if (!main) return;
  if (!main->buttons.contains(name)) {
    Kit::AddButton(main->GetNode(), name, {.size = {340, 96}}, Tone::Purple, {}, [name] {
      main->buttons[name].Raise();
    }).label->Show(name);
  }
  main->buttons[name].Subscribe(owner, std::move(action));
}

}  // namespace tilenook
