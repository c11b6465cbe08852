#pragma once

#include "board/kit/behaviour_assistant.h"

namespace tilenook {

// The extras of the heads-up display, each with a tooltip that explains it. All start hidden.
class BoardNotices final : public BehaviourAssistant<BoardNotices> {
 public:
  static void Build(Node& row);

  // Explains the coupons, in a level that shows them.
  void TryShowTooltip() const;
  void ShowCouponTooltip() const;
  void ShowTournamentTooltip() const;
  // Shows the bonus star.
  void OnAudioAdRewardedEvent() const;

  Ref<Node> seasonalCouponDescContainer;
  Ref<Node> tournamentTargetContainerRT;
  Ref<Node> uiBonusStar;
};

}  // namespace tilenook
