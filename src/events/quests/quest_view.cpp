/*
 * Puts a quest's view into a window, keeps its countdown running and takes it away again. ShowIn
 * passes the current step to the jar or the bar, which then slides itself in. On creation a view
 * registers itself in QuestManagerV2::activeView, which is how others can tell that one is
 * showing. CloseThis leaves the movement to the subclass's TweenOut and destroys the node when
 * that tween completes.
 */
#include "events/quests/quest_view.h"

#include "engine/widgets/canvas_group.h"
#include "events/common/schedule.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/quest_look.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/zuvaru_vuvoda.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_base.h"

namespace tilenook {

QuestView& QuestView::ShowIn(Node& window, QuestType quest, bool animateScroll, bool showTitle) {
  const int step = QuestManagerV2::CurrentStep(quest);
  if (quest == QuestType::DaruvezIdadidero) {
    auto& jar = Templates::Instantiate(DaruvezIdadidero::kTemplate, &window).Require<DaruvezIdadidero>();
    jar.ShowJar(step, showTitle);
    return jar;
  }
  auto& bar = Templates::Instantiate(ZuvaruVuvoda::kTemplate, &window).Require<ZuvaruVuvoda>();
  bar.ShowBar(step, animateScroll, showTitle);
  return bar;
}

void QuestView::OnCreate() {
  QuestManagerV2::activeView[quest] = this;
  // The repeating call first fires after a second, so the text is filled in at once. AddCountdown
  // must have set cooldownText before this.
  UpdateCountdown();
  CallRepeating(1, 1, [this] { UpdateCountdown(); });
}

void QuestView::CloseThis(Action onComplete) {
  // A later call ends here, and its onComplete is never invoked.
  if (std::exchange(isClosing, true)) return;
  Core::Instance().tooltipManager->HideTooltipImmediately();
  // Keeps the buttons from reacting while the view slides out.
  GetNode().GetOrAdd<CanvasGroup>().interactable = false;
  if (auto* window = GetNode().GetInParents<WindowBase>()) {
    // Out of the window first, or it would shrink along with it.
    GetNode().SetParent(window->GetNode().Parent());
    window->CloseWindow();
  }
  TweenOut().SetEase(Ease::InOutQuad).Unscaled().OnComplete([this, onComplete = std::move(onComplete)] {
    // The node is destroyed before the callback runs, so onComplete must not rely on the view.
    GetNode().Destroy();
    Invoke(onComplete);
  });
}

void QuestView::AddTitle(Node& parent, Vec2 at) const {
  Kit::AddRibbon(parent, "Title", {at, {470, 116}}, QuestLook::Name(quest));
  Kit::AddRoundButton(parent, "tooltip", {at + Vec2{186, -78}, {88, 88}}, Tone::Blue, "help");
}

void QuestView::AddCountdown(Node& parent, Vec2 at, float width) {
  cooldownText = Kit::AddCounter(parent, "Timer Container", {at, {width, 58}}, "clock");
}

void QuestView::AddRequirement(Node& parent, Vec2 at) const {
  if (QuestManagerV2::IsActive(quest)) return;
  Kit::AddCounter(parent, "Requirement", {at, {400, 62}}, "lock")
      .Show(FillPhrase(Utilities::GetTranslationText("unlock_at_level"), QuestManagerV2::FirstLevel(quest)));
}

void QuestView::UpdateCountdown() {
  // When the quest is over the label keeps its last text, because EndDate would by then give the
  // end of next week's period.
  if (!QuestManagerV2::IsQuestAvailable(quest)) return;
  const double seconds = Schedule::SecondsUntil(QuestManagerV2::EndDate(quest));
  cooldownText->Show(CountdownText(CooldownManager::GetCooldownTextFromTimeLeft(seconds)));
}

}  // namespace tilenook
