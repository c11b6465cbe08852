/*
 * Recommends one booster after a loss and passes it on to the retry window. The booster goes into
 * usedBoosterID as soon as the data arrives, not on a press. Closing the window opens the retry
 * window, unless a scene is loading, and that window preselects what it finds in the list.
 */
#include "ui/level/w_use_booster_offer.h"

#include "board/level/level_data.h"
#include "engine/core/strings.h"
#include "frame/core.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/tables/booster_data.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"

namespace tilenook {

void WUseBoosterOffer::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{940, 900}, {"booster_offer_title", "Need a hand?"}, false});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 140}, {780, 360}}, Surface::Inset);
  Kit::AddRays(stage, "Rays", {.size = {440, 440}});
  icon = Kit::AddIcon(stage, "Icon", {.size = {280, 280}}, "");
  effect = Kit::AddLabel(frame, "Effect", {{0, -95}, {780, 70}}, Style::kHeading.Sized(52));
  Kit::AddLabel(frame, "Description", {{0, -170}, {780, 80}}, Style::kCaption.Wrapped(),
                {"booster_offer_desc", "A head start could be just the thing!"});
  Kit::AddButton(frame, "ok", {{0, -305}, Kit::kButtonSize}, Tone::Green, {"ok", "OK"});
}

void WUseBoosterOffer::InitWithData(const std::any& data) {
  // The any must hold exactly a const BoosterDataRow*; a pointer to a non-const row throws
  // std::bad_any_cast.
  const auto* row = std::any_cast<const BoosterDataRow*>(data);
  icon->sprite = Kit::IconSprite(row->sprite);
  // The key uses the lower-case name: a row named Foo gives booster_foo_desc.
  effect->Show(Phrase("booster_" + ToLower(row->name) + "_desc", row->description));
  // Keeps the pointer, not a copy, so the row must outlive its place in the list.
  LevelData::Instance().usedBoosterID.push_back(row);
  WrapperClass::LogEvent("Show Offer UseBooster");
}

void WUseBoosterOffer::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  CloseWindow();
}

// However it was closed: the board is gone, and there would be nothing left to press.
void WUseBoosterOffer::OnWindowClosed() {
  if (!Core::Instance().isLoadingScene) ShowRetryWindow();
}

}  // namespace tilenook
