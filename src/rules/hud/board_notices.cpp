/*
 * Builds a row of three hidden icons and explains them with tooltips. Build places the icons and
 * makes the coupon and tournament ones clickable. The star gets no button: OnAudioAdRewardedEvent
 * reveals it and explains it in one go. All the tooltips pass through Explain, which differs
 * between them only in text, width and the icon it points from.
 */
#include "rules/hud/board_notices.h"

#include "engine/tween/tween.h"
#include "frame/core.h"
#include "services/localisation/translation.h"
#include "ui/kit/buttons.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kTooltipWidth = 500;
constexpr float kStarTooltipWidth = 350;
constexpr float kStarSeconds = 0.35f;

Node& AddNotice(Node& row, std::string name, float x, std::string_view icon) {
  // The icons are 96 wide and Build sets them 110 apart, which leaves a gap of 14.
  Node& notice = Kit::AddIcon(row, std::move(name), {{x, 0}, {96, 96}}, icon).GetNode();
  notice.SetActive(false);
  return notice;
}

void Explain(const Node& notice, std::string text, float width) {
  Core::Instance().tooltipManager->ShowTooltip({.description = std::move(text),
                                                .position = notice.Position(),
                                                .arrow = TooltipArrow::RIGHT,
                                                .width = width,
                                                .theme = TooltipTheme::Black});
}

}  // namespace

void BoardNotices::Build(Node& row) {
  auto& notices = row.Add<BoardNotices>();
  notices.seasonalCouponDescContainer = AddNotice(row, "Coupons", -110, "seasonal_coupon");
  notices.tournamentTargetContainerRT = AddNotice(row, "Tournament", 0, "point");
  notices.uiBonusStar = AddNotice(row, "Bonus Star", 110, "star");
  // The handlers hold a reference to the component, which sits on the row that is also the parent
  // of the icons.
  Kit::MakeButton(*notices.seasonalCouponDescContainer, [&notices] { notices.ShowCouponTooltip(); });
  Kit::MakeButton(*notices.tournamentTargetContainerRT, [&notices] { notices.ShowTournamentTooltip(); });
}

void BoardNotices::TryShowTooltip() const {
  // Looks at the whole hierarchy, so an active icon under a hidden parent explains nothing.
  if (seasonalCouponDescContainer->IsActiveInHierarchy()) ShowCouponTooltip();
}

void BoardNotices::ShowCouponTooltip() const {
  Explain(*seasonalCouponDescContainer,
          GetTranslationText("seasonal_gain_coupon", "Use explosive power-ups to collect coupons!"),
          kTooltipWidth);
}

void BoardNotices::ShowTournamentTooltip() const {
  Explain(*tournamentTargetContainerRT,
          GetTranslationText("tournament_progress_help",
                             "This is your current score which will be added in tournament score"),
          kTooltipWidth);
}

void BoardNotices::OnAudioAdRewardedEvent() const {
  // Shrunk before it is activated, or the star could appear at full size before it grows.
  uiBonusStar->SetLocalScale(0);
  uiBonusStar->SetActive(true);
  TweenScale(*uiBonusStar, 1, kStarSeconds);
  Explain(*uiBonusStar,
          GetTranslationText("ads_bonus_star", "You will earn another star by completing this level!"),
          kStarTooltipWidth);
}

}  // namespace tilenook
