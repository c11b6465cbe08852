/*
 * Keeps the stack of open windows, with its last entry on top, and moves the dimming, the back key
 * and the hooks along with it. ShowWindow creates a window, gives it its data and brings it to the
 * top. CloseWindow takes it off the list at once, but it stays activeController until its
 * animation ends; then the window below is shown again. Windows in that gap are held in
 * closingControllers, so that CloseAllWindow can finish them early.
 */
#include "ui/windows/window_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "frame/core.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/kit/style.h"
#include "ui/windows/window_base.h"

namespace tilenook {
namespace {

constexpr Color kDim = Palette::kNight.WithAlpha(0.72f);
// Past the safe area on every side.
const Vec2 kDimOverhang{400, 400};

Node& AddDimBackground(Node& canvas) {
  return canvas.AddChild("Black BG", [](Node& dim) {
    dim.GetRect().Stretch(-kDimOverhang);
    dim.Add<Canvas>();  // its own, so that it still swallows taps while input is blocked
    dim.Add<Image>(kDim);
    dim.SetActive(false);
  });
}

// A hook that fails must not leave the stack half changed.
void CallHook(const WindowController& controller, void (WindowBase::*hook)()) {
  if (auto* window = controller.GetNode().Get<WindowBase>()) RunGuarded([&] { (window->*hook)(); });
}

// Hides by transparency and leaves the nodes active, so the windows on the canvas keep their
// state.
void SetCanvasShown(Node& canvas, bool shown) {
  auto& group = canvas.GetOrAdd<CanvasGroup>();
  group.alpha = shown ? 1 : 0;
  group.blocksTaps = shown;
}

}  // namespace

WindowManager& Windows() { return *Core::Instance().windowManager; }

void WindowManager::OnCreate() {
  blackBG = AddDimBackground(*Core::Instance().overlayCanvas);
  secondBlackBG = AddDimBackground(*Core::Instance().secondOverlayCanvas);
}

void WindowManager::OnUpdate() {
  if (!activeController || !activeController->closableByPressingBack) return;
  if (TakesBackKey(*activeController) && Input::ConsumeBack()) CloseActiveWindow();
}

bool WindowManager::TakesBackKey(const WindowController& controller) const {
  // A window in mid-animation does not take the key, which keeps one press from closing it twice.
  return activeController == &controller && !controller.IsTweening() && !Core::Instance().BlockInput();
}

Node& WindowManager::ShowWindow(std::string_view windowName, const std::any& data,
                                const WindowOptions& options) {
  Node& canvas = options.canvas ? *options.canvas : *Core::Instance().overlayCanvas;
  // "AllScene/WInfo" is named "WInfo", the short form that IsWindowCurrentlyActive compares with.
  Node& window = Templates::Instantiate("Windows/" + std::string(windowName), &canvas,
                                        [&](Node& copy) { copy.name = LastSegment(windowName); });
  window.SetActive(true);
  // The data goes in before the window is brought to the top, so the activation and open hooks can
  // rely on it.
  if (auto* base = window.Get<WindowBase>(); base && data.has_value()) base->InitWithData(data);

  if (auto* controller = window.Get<WindowController>()) {
    ShowWindow(*controller, options);
  } else {
    Log::Error("WindowManager.ShowWindow() : no window controller found");
  }
  return window;
}

void WindowManager::ShowWindow(WindowController& controller, const WindowOptions& options) {
  Node& canvas = options.canvas ? *options.canvas : *Core::Instance().overlayCanvas;
  controller.GetNode().SetParent(canvas);
  // A window that is already active is only put under the canvas; its hooks and activatedAction do
  // not run again.
  if (activeController == &controller) return;
  BringToTop(controller, canvas);

  // Also the path by which a lower window returns after a close. It skips the sound, the position
  // and OnWindowOpen, and calls OnWindowReactivated instead.
  if (!options.useAnim) {
    DialogueChannels::DialogueEvent.Raise("window_opened");
    Invoke(options.activatedAction);
    CallHook(controller, &WindowBase::OnWindowReactivated);
    return;
  }
  Audio::PlaySound("Sounds/SFX/window_appears");
  controller.AnimateShowWindow(options.position, [&controller, activated = options.activatedAction] {
    CallHook(controller, &WindowBase::OnWindowOpen);
    DialogueChannels::DialogueEvent.Raise("window_opened");
    Invoke(activated);
  });
}

void WindowManager::BringToTop(WindowController& controller, Node& canvas) {
  // Removed before it is appended, so a window shown again moves to the top and is not listed
  // twice.
  RemoveFirst(controllersList, &controller);
  controllersList.emplace_back(controller);
  if (activeController) CallHook(*activeController, &WindowBase::OnWindowDeactivated);
  activeController = controller;

  // A canvas other than the overlay canvas gets the second background.
  Node& dim = Core::Instance().overlayCanvas == &canvas ? *blackBG : *secondBlackBG;
  secondBlackBG->SetActive(false);
  dim.SetActive(true);
  // First the background goes last, then the window, so the dimming lies right under this window
  // and over its other siblings.
  dim.SetAsLastSibling();
  controller.Restore();
  controller.GetNode().SetAsLastSibling();
  controller.GetNode().SetActive(true);
  CallHook(controller, &WindowBase::OnWindowActivated);
}

void WindowManager::CloseWindow(WindowController& controller, bool useAnim, bool destroyOnClose,
                                Action deactivatedAction) {
  // Being off the list from here on, a window closed a second time ends in this warning, and that
  // call's action does not run.
  if (!RemoveFirst(controllersList, &controller)) {
    Log::Warning("WindowManager.RemoveFromManager(controller) : Manager does not have this controler of " +
                 controller.Name() + " by pass any WindowManager closing codes");
    return;
  }
  // The stack is settled and OnWindowClosed has run before the caller's action, which may open
  // another window. The action is guarded, so that a failure in it still lets the window be
  // destroyed.
  Action finish = [this, &controller, destroyOnClose, deactivated = std::move(deactivatedAction)] {
    RemoveFirst(closingControllers, &controller);
    OnWindowCloseAnimationCompleted(controller);
    controller.GetNode().SetActive(false);
    RunGuarded([&] { Invoke(deactivated); });
    if (destroyOnClose) controller.GetNode().Destroy();
  };
  if (!useAnim) return finish();
  closingControllers.emplace_back(controller);
  controller.AnimateCloseWindow(std::move(finish));
}

void WindowManager::OnWindowCloseAnimationCompleted(WindowController& controller) {
  // Entries whose window is gone read as null; without this, back() below could be one of them.
  std::erase(controllersList, nullptr);
  if (activeController == &controller && controllersList.empty()) {
    activeController = nullptr;
    blackBG->SetActive(false);
    secondBlackBG->SetActive(false);
  } else if (activeController == &controller) {
    // With A below B, closing B brings A back. Closing A while B is on top reaches neither branch
    // and leaves B and the dimming alone.
    ShowWindow(*controllersList.back(), {.useAnim = false});
  }
  CallHook(controller, &WindowBase::OnWindowClosed);
  DialogueChannels::DialogueEvent.Raise("window_closed");
}

void WindowManager::CloseActiveWindow(bool useAnim, Action closedAction) {
  if (activeController) CloseWindow(*activeController, useAnim, true, std::move(closedAction));
}

void WindowManager::CloseAllWindow() {
  // Closes already under way are completed first, so their effects on the stack are in the copy
  // taken next.
  FinishClosingWindows();
  // Hooks and closed actions may change the stack, so this walks a copy.
  const auto open = controllersList;
  for (auto window = open.rbegin(); window != open.rend(); ++window) {
    // Goes from the top down and skips windows that a hook has closed meanwhile. One that a hook
    // opens during the walk is not in the copy and stays open.
    if (*window && Contains(controllersList, *window)) CloseWindow(**window, false);
  }
  FinishClosingWindows();
}

void WindowManager::FinishClosingWindows() {
  // The list is emptied before the walk because the finishing action removes entries from
  // closingControllers, which would upset a loop over it.
  for (const auto& controller : std::exchange(closingControllers, {})) {
    if (controller) controller->FinishClosing();
  }
}

Node* WindowManager::CurrentActiveWindow() const {
  return activeController ? &activeController->GetNode() : nullptr;
}

bool WindowManager::IsWindowCurrentlyActive(std::string_view windowName) const {
  return activeController && activeController->Name() == windowName;
}

// Runs from the bottom of the stack to the top and leaves out windows that are closing.
std::vector<std::string> WindowManager::OpenWindowPaths() const {
  std::vector<std::string> paths;
  for (const auto& controller : controllersList) {
    if (controller) paths.push_back(controller->path);
  }
  return paths;
}

void WindowManager::HideOverlayCanvas(Node& canvas) { SetCanvasShown(canvas, false); }
void WindowManager::ShowOverlayCanvas(Node& canvas) { SetCanvasShown(canvas, true); }

}  // namespace tilenook
