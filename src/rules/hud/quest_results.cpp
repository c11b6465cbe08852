/*
 * Plays a level's result for two quests and has the pictures for it decoded ahead. Both animations
 * are coroutines that put a template under the caller's parent, show it at the given step and then
 * move it on: one slides a bar and its glass panes, the other drops cookies and raises a number.
 * Nothing here removes the views afterwards.
 */
#include "rules/hud/quest_results.h"

#include <fmt/format.h>

#include "board/level/level_data.h"
#include "content/effects/effect_kit.h"
#include "engine/audio/audio.h"
#include "engine/render/texture_memory.h"
#include "engine/scene/templates.h"
#include "engine/storage/resources.h"
#include "engine/tween/tween.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/quest_rewards.h"
#include "events/quests/zuvaru_vuvoda.h"
#include "ui/kit/kit.h"

namespace tilenook::QuestResults {
namespace {

constexpr float kLeadSeconds = 0.1f;
constexpr float kStepSeconds = 0.5f;
constexpr float kLiftedGlassY = 250;
constexpr int kCookies = 5;
constexpr float kCookieSeconds = 1;
constexpr float kCookieGap = 0.1f;
constexpr float kCookieDropHeight = 1500;
constexpr float kLabelSeconds = 0.3f;
constexpr std::string_view kCushions = "AllScene/quest/cushions";
constexpr std::string_view kPillow = "AllScene/quest/cushions/pillow";
constexpr std::string_view kCookieJar = "AllScene/quest/cookie_jar";

std::vector<TextureRef> PagesOf(std::string_view folder) {
  std::vector<TextureRef> pages;
  for (const SpriteRef& sprite : Resources::LoadAllSprites(folder)) pages.push_back(sprite->texture);
  return pages;
}

void ShowJarLevelCompletePS(Node& container) {
  Audio::PlaySound("Sounds/SFX/generate_star");
  container.AddChild("Sparkles").Add<ParticleSystem>(EffectKit::Sparkles(22, 2, {Color(), EffectKit::kGold}));
}

// Starts a move and a fade on both panes and returns only the last move, which can stand for all
// four tweens since they last equally long. With lift the glass rises to 250 and fades out.
// Without it, From turns both tweens round, so the glass comes down from there into its present
// place.
Tween MoveGlass(const Node& container, bool lift) {
  Tween move;
  for (const char* name : {"Glass Back", "Glass Front"}) {
    Node& glass = container.Child(name);
    glass.SetActive(true);
    move = TweenAnchoredMoveY(glass, kLiftedGlassY, kStepSeconds);
    const Tween fade = TweenAlpha(glass.Require<Image>(), 0, kStepSeconds);
    if (lift) continue;
    move.From();
    fade.From();
  }
  return move;
}

Tween DropCookie(DaruvezIdadidero& jar, int number, int step) {
  // The cookies spread around the line of this step, 22 apart: numbers 0 to 4 get offsets of -44,
  // -22, 0, 22 and 44. The step must have a line, as at() throws beyond the end.
  const Vec2 target =
      jar.lines.at(step)->GetRect().AnchoredPosition() + Vec2(22 * (number - kCookies / 2), 0);
  Node& cookie =
      Kit::AddPicture(*jar.cookiesParent, fmt::format("Cookies {}", number),
                      {target + Vec2{0, kCookieDropHeight}, {100, 100}}, "AllScene/quest/cookie_jar/cookie")
          .GetNode();
  const float delay = static_cast<float>(number) * kCookieGap;
  TweenRotation(cookie, number % 2 == 0 ? 300 : -300, kCookieSeconds).SetDelay(delay);
  return TweenAnchoredMove(cookie, target, kCookieSeconds)
      .SetEase(Ease::InQuad)
      .SetDelay(delay)
      .OnComplete([&jar, &cookie, number, step] {
        Audio::PlaySound("Sounds/SFX/prize_tween");
        cookie.Destroy();
        // Five cookies make one block, which appears as the first of them lands.
        if (number == 0) jar.AddBlock(step);
      });
}

}  // namespace

// The Monday head start shows only the pillow; the Wednesday one, the whole jar.
std::vector<TextureRef> HeadStartPages() {
  if (!LevelData::Instance().IsNormalLevel()) return {};
  const QuestSteps steps = QuestManagerV2::CurrentSteps();
  std::vector<TextureRef> pages = steps.wednesday > 0 ? PagesOf(kCookieJar) : std::vector<TextureRef>{};
  if (steps.monday > 0) pages.push_back(Resources::LoadSprite(kPillow)->texture);
  return pages;
}

// Each quest is asked on its own, so with both running the jar's pages come first and the cushions
// follow.
void GetPagesReady() {
  std::vector<TextureRef> pages;
  if (QuestManagerV2::IsActive(QuestType::DaruvezIdadidero)) pages = PagesOf(kCookieJar);
  if (QuestManagerV2::IsActive(QuestType::ZuvaruVuvoda))
    std::ranges::copy(PagesOf(kCushions), std::back_inserter(pages));
  TextureMemory::DecodeSoon(pages);
}

Routine AnimateZuvaruVuvoda(Ref<Node> parent, int step, bool isWon) {
  co_await WaitSeconds(2 * kLeadSeconds);
  // The parent can vanish during a wait, so the references are tested again before they are used.
  if (!parent) co_return;
  const Ref bar = Templates::Instantiate(ZuvaruVuvoda::kTemplate, parent.Get()).Require<ZuvaruVuvoda>();
  bar->ShowBar(step);
  // Whoever shows the result may take the bar away at any time.
  co_await WaitSeconds(kStepSeconds);
  if (!bar) co_return;

  if (!isWon) {
    // There is no step below 0, so a loss there leaves the bar as it stands.
    if (step == 0) co_return;
    Audio::PlaySound("Sounds/SFX/glass_hit");
    // Containers count from 0, so the one at step - 1 belongs to the step being lost. A loss at
    // step 3 closes container 2, then moves the bar to 2.
    co_await MoveGlass(*bar->boostersContainers.at(step - 1), false);
    if (bar) co_await bar->MoveTo(step - 1);
  } else if (step < QuestTotalSteps(QuestType::ZuvaruVuvoda)) {
    // A win goes the other way round: from step 3 the bar first moves to 4, and then container 3
    // sparkles and loses its glass.
    co_await bar->MoveTo(step + 1);
    if (!bar) co_return;
    ShowJarLevelCompletePS(bar->boostersContainers.at(step)->Child("Boosters"));
    co_await MoveGlass(*bar->boostersContainers.at(step), true);
  } else {
    // At the top there is nowhere to climb, so the last container only sparkles.
    ShowJarLevelCompletePS(bar->boostersContainers.back()->Child("Boosters"));
  }
}

Routine AnimateDaruvezIdadidero(Ref<Node> parent, int step) {
  co_await WaitSeconds(kLeadSeconds);
  const Ref jar = Templates::Instantiate(DaruvezIdadidero::kTemplate, &*parent).Require<DaruvezIdadidero>();
  jar->ShowJar(step);
  co_await WaitUntil([jar] { return jar->showJarDone; });

  const int total = QuestTotalSteps(QuestType::DaruvezIdadidero);
  if (step < total) {
    jar->SetOpen(true);
    Tween last;
    // The last cookie also has the longest delay, so waiting for its tween covers the others: it
    // starts at 0.4 s and lands at 1.4 s. Only then does the jar close.
    for (int i = 0; i < kCookies; ++i) last = DropCookie(*jar, i, step);
    co_await last;
    jar->SetOpen(false);
  }

  const Ref<Node> label = jar->progressText->GetNode();
  // The number changes while the label is scaled to nothing, then the label overshoots to 1.5 and
  // settles at 1.
  co_await TweenScale(*label, 0, kLabelSeconds);
  ShowJarLevelCompletePS(*label->Parent());
  // A full jar skips the cookies but still comes here, and the cap keeps its number at the total.
  jar->ShowProgress(std::min(step + 1, total));
  co_await TweenScale(*label, 1.5f, kLabelSeconds);
  co_await TweenScale(*label, 1, kLabelSeconds);
}

}  // namespace tilenook::QuestResults
