#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class WindowController;
class WClaimReward;
class WInfo;
class WLoading;
struct WClaimRewardData;
struct WInfoData;

struct WindowOptions {
  bool useAnim = true;
  Action activatedAction;  // once the window is fully open
  Ref<Node> canvas;        // the main overlay canvas when unset
  Vec2 position;           // in the world; zero leaves the window where it is
};

// The stack of open windows. Only the top one is active, with a dim background directly under it.
class WindowManager : public Component {
 public:
  // Opens a new copy of the window at a path such as "Decor/WMoreLives".
  Node& ShowWindow(std::string_view windowName, const std::any& data = {}, const WindowOptions& options = {});
  // Puts an existing window on top.
  void ShowWindow(WindowController& controller, const WindowOptions& options = {});

  void CloseWindow(WindowController& controller, bool useAnim = true, bool destroyOnClose = true,
                   Action deactivatedAction = {});
  void CloseActiveWindow(bool useAnim = true, Action closedAction = {});
  // At once, and also those that are in the middle of closing.
  void CloseAllWindow();

  Node* CurrentActiveWindow() const;
  // By the name without its folder: "WInfo".
  bool IsWindowCurrentlyActive(std::string_view windowName) const;
  // Whether a back key pressed now is meant for this window.
  bool TakesBackKey(const WindowController& controller) const;
  // The paths of the windows on the stack, bottom first.
  std::vector<std::string> OpenWindowPaths() const;

  template <typename T>
  T* GetWindowController() const {
    return blackBG->Parent()->GetInChildren<T>(Search::All);
  }

  static void HideOverlayCanvas(Node& canvas);
  static void ShowOverlayCanvas(Node& canvas);

  WInfo& ShowInfo(const WInfoData& data, Action closedAction = {}, bool useAnim = true);
  WLoading& ShowLoading(const std::string& message);
  // Set its claim and closed actions on the result.
  WClaimReward& ShowClaimReward(WClaimRewardData data, const WindowOptions& options = {});
  void ShowAlreadyLinkedFacebookAccountWindow();

  std::vector<Ref<WindowController>> controllersList;
  // The top window. While it closes it is still this one, though it has left the list.
  Ref<WindowController> activeController;
  Ref<Node> blackBG;
  Ref<Node> secondBlackBG;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void BringToTop(WindowController& controller, Node& canvas);
  void OnWindowCloseAnimationCompleted(WindowController& controller);
  void FinishClosingWindows();

  std::vector<Ref<WindowController>> closingControllers;
};

// The game's one window manager.
WindowManager& Windows();

}  // namespace tilenook
