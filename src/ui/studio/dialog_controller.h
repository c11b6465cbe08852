#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tilenook {

struct Phrase;

// A dialog that unrolls like a scroll. It is independent of the window stack, and answers the back key
// itself.
class DialogController : public Component {
 public:
  // Gives a node the parts that the dialog animates, and the dialog.
  static DialogController& Build(Node& node, const Phrase& title);

  void Show(const Action& action = {});
  void Close(const Action& action = {});
  // At once. The previous dialog, if any, shows again.
  void Hide(const Action& action = {});

  void setPrevious(DialogController* previous) { prevDialogController = previous; }
  void SetClosableByPressingBack(bool closeable) { closableByPressingBack = closeable; }

  // Holds "Background", "Title" and "lowerSlate", and may hold "Close Button" and "ActionButtons".
  Ref<Node> window;
  Event<> openEvent;
  Event<> closedEvent;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool closableByPressingBack = true;
  Ref<DialogController> prevDialogController;
};

}  // namespace tilenook
