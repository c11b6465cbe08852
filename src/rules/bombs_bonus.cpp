/*
 * Plays the end-of-level bonus in rounds. Each round picks random plain chips, spends one move on
 * each and sends a power-up to it from the moves counter, then waits for the flights to land and
 * explodes the power-ups one at a time. The bonus is complete once no more moves can be spent and
 * no power-up is left to fire, or at once after a skip. Launches and their landing callbacks meet
 * in inFlight, which holds back the firing.
 */
#include "rules/bombs_bonus.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/scene/audio_assistant.h"
#include "board/session/session_info.h"
#include "content/effects/collection_effect.h"
#include "engine/animation/particle_system.h"
#include "engine/core/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "rules/level_rule.h"
#include "services/text_helpers.h"
#include "ui/kit/label.h"

namespace tilenook {
namespace {

constexpr float kLaunchInterval = 0.05f;
constexpr float kPauseBeforeFiring = 0.1f;
constexpr float kFiringInterval = 0.2f;
constexpr float kCoinSpeed = 120;
constexpr float kCoinBend = 0.1f;
constexpr float kCoinReach = 0.001f;
constexpr float kCoinLinger = 1;  // for its sparkles to fade
// The rounds that start later spend every move left at once, so that no number of moves keeps the player
// waiting. They are paid for all the same.
constexpr double kUnhurriedSeconds = 8;

SessionInfo& Level() { return *SessionInfo::current; }

// A power-up that is covered or cannot be destroyed would be waited for in vain.
std::vector<Ref<IChip>> FindPowerups() {
  return ILiveContent::GetAll<IChip>([](IChip& chip) {
    const auto* bomb = chip.As<IBomb>();
    return bomb && chip.IsActiveContent() && bomb->CanDestroy() && chip.slot->GetCurrentContent() == &chip;
  });
}

Node& CoinPanel() { return FieldAssistant::main->coinContainer->GetNode(); }

}  // namespace

bool BombsBonus::IsComplete() const {
  // Without bomb types there is nothing to draw from in Launch, so this must end the bonus before
  // a round starts.
  if (Level().bonusSkipped || bombTypes.empty()) return true;
  // foundNoRoom covers a board with moves left but no plain chip to convert, which would otherwise
  // keep the rounds going.
  return (Level().OutOfLimit() || foundNoRoom) && FindPowerups().empty();
}

Routine BombsBonus::Logic() {
  if (!startedAt) startedAt = Time::Now();
  // Checked only as a round starts, so a round already under way keeps its pace.
  if (Time::Now() - *startedAt > kUnhurriedSeconds) {
    while (Level().BurnMove()) {
    }
  }
  const std::vector<Ref<Slot>> targets = ChooseTargets();
  foundNoRoom = targets.empty();
  for (const Ref<Slot>& target : targets) {
    Level().BurnMove();
    Launch(target);
    co_await WaitSeconds(kLaunchInterval);
  }
  // Firing before the last landing would miss power-ups that are not on the board yet.
  co_await WaitUntil([this] { return inFlight == 0 || Level().bonusSkipped; });
  ++Level().rule->matchDate;
  co_await WaitSeconds(kPauseBeforeFiring);
  if (!Level().bonusSkipped) co_await CollapseAllPowerups();
}

std::vector<Ref<Slot>> BombsBonus::ChooseTargets() const {
  std::vector<Ref<Slot>> targets = Slot::allActive;
  std::erase_if(targets,
                [](const Ref<Slot>& slot) { return slot->block || !slot->chip.As<IDefaultSlotContent>(); });
  // Shuffled before the cut, so that the slots kept are a random pick and not the first in the
  // list.
  Random::Game().Shuffle(targets);
  // With 20 plain slots, 5 moves and a bombsCount of 8, this keeps 5. The cap by moves means that
  // each BurnMove in Logic has a move to spend.
  targets.resize(std::min({tilenook::Count(targets), Level().GetMovesCount(), bombsCount}));
  return targets;
}

void BombsBonus::Launch(const Ref<Slot>& target) {
  const IChip* powerUp = Content::GetPrefab<IChip>(Utils::GetRandom(bombTypes));
  const Ref<Node> emitter = FieldAssistant::main->movesCounter;
  // The direct placement skips inFlight and the coin, since nothing travels that could be waited
  // for.
  if (nodeEffect.empty() || !emitter) {
    FieldAssistant::Add(*powerUp, target.Get());
    return;
  }

  // Raised before Play, so that onReach has a flight to take off the count whenever it runs.
  ++inFlight;
  AudioAssistant::main->Shot("Sounds/SFX/bonus_convert");
  auto& effect = Content::Emit<CollectionEffect>(nodeEffect);
  effect.GetNode().SetPosition(emitter->Position());
  effect.SetTarget(target->GetNode());
  effect.SetItem(*powerUp, target->GetColor());
  effect.onReach = IfAlive([this, powerUp, target] {
    --inFlight;
    FieldAssistant::Add(*powerUp, target.Get());
    // After a skip the board may already be hidden.
    if (!Level().bonusSkipped) SendCoin(target->GetNode().Position());
  });
  effect.Play();
}

Routine BombsBonus::CollapseAllPowerups() {
  for (bool anyLeft = true; anyLeft;) {
    std::vector<Ref<IChip>> powerUps = FindPowerups();
    // Taken before the exploding ones are dropped, so the loop keeps waiting while they finish.
    // The board is searched anew on each pass, because an explosion can change which power-ups are
    // left.
    anyLeft = !powerUps.empty();
    std::erase_if(powerUps, [](const Ref<IChip>& chip) { return chip->destroying; });
    if (!powerUps.empty()) Utils::GetRandom(powerUps).As<IBomb>()->Explode();
    co_await WaitSeconds(kFiringInterval);
  }
}

void BombsBonus::SendCoin(Vec2 from) {
  Node& coin = Templates::Instantiate(kCoinTemplate, nullptr, [from](Node& node) { node.SetPosition(from); });
  coinParticles.emplace_back(coin);
  StartRoutine(TweenGO(coin, CoinPanel().Child("Icon").Position()));
}

Routine BombsBonus::TweenGO(Ref<Node> coin, Vec2 destination) {
  const float wholeWay = glm::distance(coin->Position(), destination);
  const Vec2 bend{coin->Position().x < destination.x ? kCoinBend : -kCoinBend,
                  coin->Position().y > destination.y ? kCoinBend : -kCoinBend};
  // A coin that starts at its goal skips the loop, so wholeWay is never a zero divisor.
  while (glm::distance(coin->Position(), destination) > kCoinReach) {
    const Vec2 next = MoveTowards(coin->Position(), destination, kCoinSpeed * Time::Delta());
    // The offset shrinks with the way left: the full 0.1 per axis at the start, about 0.07 halfway
    // and nothing at the goal. The coin therefore lands exactly on its destination and the loop
    // can end.
    coin->SetPosition(next + bend * std::sin(glm::distance(next, destination) / wholeWay * kPi / 2));
    co_await NextFrame();
  }

  coin->Require<SpriteRenderer>().SetAlpha(0);
  // Counts arrivals on the label only; bonusCoins itself stays as it is. With 40 bonus coins, the
  // first arrival shows 41.
  CoinPanel().Child("Amount").Require<Label>().Show(Utilities::AddCommas(Level().rule->bonusCoins + ++count));
  AudioAssistant::main->Shot("Sounds/SFX/coin_tick");
  Node& icon = CoinPanel().Child("Icon");
  if (!IsTweening(icon)) TweenPunchScale(icon, 0.25f, 0.2f);
  co_await WaitSeconds(kCoinLinger);
  coin->Destroy();
}

void BombsBonus::OnDestroy() {
  // The coins are created without a parent, so they would outlive this object. Those that have
  // already arrived are gone and are skipped.
  for (const Ref<Node>& coin : coinParticles) {
    if (coin) coin->Destroy();
  }
}

}  // namespace tilenook
