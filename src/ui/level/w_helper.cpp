/*
 * Shows an offer of a reward for an ad and runs one of the caller's two actions, according to how
 * the window ends.
 */
#include "ui/level/w_helper.h"

#include "frame/core.h"
#include "services/analytics/wrapper_class.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WHelper::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{940, 880}, {"helper_title", "A little help"}});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 130}, {780, 360}}, Surface::Inset);
  Kit::AddRays(stage, "Rays", {.size = {440, 440}});
  itemImage = Kit::AddIcon(stage, "Item", {}, "");
  itemImage->GetNode().SetLocalScale(1.5f);
  descText = Kit::AddLabel(frame, "Description", {{0, -130}, {780, 130}}, Style::kBody);
  Kit::AddSignedButton(frame, "watch", {{0, -290}, {480, 150}}, Tone::Green, "video", {"watch", "Watch"});
}

void WHelper::InitWithData(const std::any& helperData) {
  // Copies the caller's data; an any that holds another type throws std::bad_any_cast.
  data = std::any_cast<const WHelperData&>(helperData);
  const SpriteRef icon = Core::Instance().Icon(data.spriteName);
  itemImage->sprite = icon ? icon : Kit::WindowSprite(data.spriteName);
  itemImage->SetNativeSize();
  descText->Show(data.description);
}

void WHelper::OnButtonClick(std::string_view button) {
  WindowBase::OnButtonClick(button);
  if (button != "watch") return;
  WrapperClass::OnRewardGranted = IfAlive([this] { OnBonusGranted(); });
  WrapperClass::ShowAd(AdsID::Helper, AdsTarget::None);
}

void WHelper::OnBonusGranted() {
  // Closing the window runs declinedAction, so it is emptied before the close, or a granted reward
  // would count as declined too.
  data.declinedAction = {};
  CloseWindow();
  // The action is taken out of data before it runs, so it cannot run twice.
  Invoke(std::exchange(data.acceptedAction, {}));
}

}  // namespace tilenook
