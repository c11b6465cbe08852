// The window manager's short cuts to the shared windows.

#include "services/localisation/translation.h"
#include "ui/windows/w_claim_reward.h"
#include "ui/windows/w_info.h"
#include "ui/windows/w_loading.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

// The closed action is set after ShowWindow returns, so the window's data and activation hooks
// have already run by then. WInfo invokes it from OnWindowClosed, whichever way the window was
// closed.
WInfo& WindowManager::ShowInfo(const WInfoData& data, Action closedAction, bool useAnim) {
  auto& window = ShowWindow("AllScene/WInfo", data, {.useAnim = useAnim}).Require<WInfo>();
  window.closedAction = std::move(closedAction);
  return window;
}

// The message travels as a std::string, the exact type that WLoading casts its data to.
WLoading& WindowManager::ShowLoading(const std::string& message) {
  return ShowWindow("AllScene/WLoading", message).Require<WLoading>();
}

void WindowManager::ShowAlreadyLinkedFacebookAccountWindow() {
  ShowInfo({.message = Utilities::GetTranslationText("already_linked_fb"),
            .posButtonText = Utilities::GetTranslationText("contact_us")});
}

// Takes the data by value so that a missing title can be filled in without touching the caller's
// copy.
WClaimReward& WindowManager::ShowClaimReward(WClaimRewardData data, const WindowOptions& options) {
  if (data.title.empty()) data.title = Utilities::GetTranslationText("congratulations", "Congratulations");
  return ShowWindow("AllScene/WClaimReward", data, options).Require<WClaimReward>();
}

}  // namespace tilenook
