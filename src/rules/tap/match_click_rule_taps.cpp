/*
 * Resolves one tap as a routine: Match turns the tap away unless the board is waiting, then either
 * clears the group around the cell or fires the power-up in it. Both paths call BeginMatch before
 * their own first co_await, so a second tap finds the mode changed. Both also spend one move,
 * ClearGroup after its hits and FirePowerUp before them. The matching flag stays up while a group
 * is cleared or a mix plays, and a dialogue event closes either path.
 */
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "board/scene/control_assistant.h"
#include "board/session/session_info.h"
#include "content/chips/simple_chip.h"
#include "content/mixes/cross_explosion_mix.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/game_status.h"
#include "rules/score/score_effect.h"
#include "rules/tap/match_click_rule.h"

namespace tilenook {
namespace {

// At 10 the pull lasts about a tenth of a second, some six frames at 60 a second.
constexpr float kPullInSpeed = 10;  // of the whole way, a second
constexpr float kChainSeconds = 0.2f;
constexpr float kPullRadius = 3;
// Multiplied by the size of the group: five cells hand IChip::Explode -100.
constexpr float kPullPerChip = -20;

// The marker on the tapped chip decides between the two power-ups of a row that offers two.
IChip* ChoosePowerUp(const MatchClickRule::Combination& row, ISlotContent& tapped) {
  IChip* chosen = Content::GetPrefab<IChip>(row.bomb);
  if (!row.randomBetween) return chosen;

  IChip* other = Content::GetPrefab<IChip>(row.bombToRandom);
  const auto* helper = tapped.GetNode().GetInChildren<SpriteHelper>();
  // A chip without a marker counts as not pointing right. After the swap, other is the power-up
  // that was not chosen.
  if (!helper || !ContainsText(helper->Renderer().sprite->name, "right")) std::swap(chosen, other);
  if (auto* random = chosen->As<IRandomBomb>()) random->alternativeBomb = other;
  return chosen;
}

void CountMade(const std::string& powerUp) {
  using enum LevelSpendingType;
  // The first word found decides, so a power-up is counted once: a name with both Rocket and Bomb
  // counts as a drill.
  if (ContainsText(powerUp, "Battery")) return LevelData::AddLevelSpendingData(GenerateBattery, 1);
  if (ContainsText(powerUp, "Rocket")) return LevelData::AddLevelSpendingData(GenerateDrill, 1);
  if (ContainsText(powerUp, "Bomb")) LevelData::AddLevelSpendingData(GenerateBomb, 1);
}

// Two members of the chain that make the row's pair, in the row's order.
std::optional<Pair<Ref<IChip>>> FindPair(const BombMix& row, const std::vector<Ref<IChip>>& chain) {
  // The test a != b compares chips, not names, so a row that pairs a power-up with its own kind
  // needs two of them. For a row of X and Y, the chain Y, X still gives {X, Y}.
  for (const Ref<IChip>& a : chain) {
    for (const Ref<IChip>& b : chain) {
      if (a != b && a->Name() == row.firstBomb && b->Name() == row.secondBomb) return {{a, b}};
    }
  }
  return std::nullopt;
}

// Rockets are found by part of the name, the bomb by its exact name. Two or more rockets with one
// bomb pass; two bombs fail.
bool IsRocketsWithBomb(const std::vector<Ref<IChip>>& chain) {
  return std::ranges::count_if(chain, [](const auto& chip) { return ContainsText(chip->Name(), "Rocket"); }) >
             1 &&
         std::ranges::count_if(chain, [](const auto& chip) { return chip->Name() == "Bomb"; }) == 1;
}

}  // namespace

void MatchClickRule::Control(bool isBegan, bool /*isPress*/, bool isOverUI, Vec2 point) {
  if (!isBegan || isOverUI || FieldAssistant::main->isAddingHeadStartBooster) return;
  if (Slot* slot = ControlAssistant::SlotAt(point)) StartRoutine(Match(slot));
}

Routine MatchClickRule::Match(Ref<Slot> slot) {
  const ISlotContent* content = slot->GetCurrentContent();
  // Taps do not queue up: one that comes in any other mode is dropped.
  if (GetMode() != PlayingMode::Wait || !Slot::IsInteractive(*slot) || !slot->isActiveSlot) co_return;
  if (!content || content->Is<INonClickable>()) co_return;
  co_await (content->Is<IBomb>() ? FirePowerUp(slot) : ClearGroup(slot));
}

void MatchClickRule::BeginMatch() {
  ++matchDate;
  hasGaps = true;
  SetMode(PlayingMode::Matching);
}

Routine MatchClickRule::ClearGroup(Ref<Slot> tapped) {
  const Group group = Matcher(*tapped);
  // A lone chip, or a cell with nothing coloured, costs no move and leaves the mode as it was.
  if (group.size() < 2) {
    if (auto* chip = tapped->GetCurrentContent()->As<SimpleChip>()) chip->PlayCantMatchAnim();
    co_return;
  }
  matching = true;
  BeginMatch();

  // After the pull, which lasts several frames, only these references are used and not the raw
  // pointers in group.
  const std::vector<Ref<Slot>> cells(group.begin(), group.end());
  const Vec2 center = tapped->GetNode().Position();
  const ItemColor color = tapped->GetColor();
  const Combination* combination = FindCombination(group);
  // Colour, centre and marker are all read from the tapped cell before the hits, which can take
  // its chip away.
  IChip* powerUp = combination ? ChoosePowerUp(*combination, *tapped->GetCurrentContent()) : nullptr;
  if (powerUp) {
    isGenerateBomb = true;
    std::vector<Ref<IChip>> chips;
    for (const Slot* slot : group) chips.push_back(slot->chip);
    co_await PullIn(std::move(chips), center);
  }

  int score = 0;
  for (const Ref<Slot>& cell : cells) score += cell->Hit(HitReason::Matching);
  ScoreEffect::ShowScore(center, score, color);
  IChip::Explode(center, kPullRadius, kPullPerChip * static_cast<float>(cells.size()));
  if (powerUp) {
    // Added after the hits, or the one on the tapped cell would fall on the new power-up.
    FieldAssistant::Add(*powerUp, tapped.Get(), color, /*forcePositionInSlot=*/false,
                        /*replaceIfExist=*/false);
    CountMade(powerUp->Name());
  }

  co_await NextFrame();
  SessionInfo::current->BurnMove();
  // Lowered only once the move is burned, so code that waits for the flag sees the new count.
  matching = false;
  DialogueChannels::DialogueEvent.Raise("chip_matched");
}

Routine MatchClickRule::PullIn(std::vector<Ref<IChip>> chips, Vec2 target) {
  for (float t = 0; t <= 1; t += kPullInSpeed * Time::Delta()) {
    for (const Ref<IChip>& chip : chips) {
      // Starts from the slot each frame, so the speed is even. A chip that has gone or lost its
      // slot between frames is passed over.
      if (chip && chip->slot) chip->GetNode().SetPosition(Lerp(chip->slot->GetNode().Position(), target, t));
    }
    co_await NextFrame();
  }
}

Routine MatchClickRule::FirePowerUp(Ref<Slot> tapped) {
  const std::vector<Ref<IChip>> chain = FindChain(*tapped);
  BeginMatch();
  SessionInfo::current->BurnMove();

  BombMix* entry = nullptr;
  std::optional<Pair<Ref<IChip>>> pair;
  // The first row with both its chips in the chain wins, whatever later rows offer. The entry
  // moves along with each row tried, so it has a meaning only when pair is set.
  for (auto row = bombMixes.begin(); row != bombMixes.end() && !pair; ++row) {
    entry = &*row;
    pair = FindPair(*row, chain);
  }
  if (pair) {
    co_await FireMix(entry, *pair, chain);
  } else {
    // With no pair, only the tapped power-up is hit from here.
    tapped->HitAndScore(HitReason::Matching);
  }
  DialogueChannels::DialogueEvent.Raise("bomb_triggered");
}

Routine MatchClickRule::FireMix(BombMix* entry, Pair<Ref<IChip>> pair, std::vector<Ref<IChip>> chain) {
  matching = true;
  mixedBomb = entry->GetPair();
  // The whole chain counts as destroyed, not just the pair.
  GameStatus::Instance().Add(Status::destroy_power_up, tilenook::Count(chain));
  DialogueChannels::DialogueEvent.Raise("bomb_mix_triggered");
  if (IsRocketsWithBomb(chain) && Content::GetPrefab<CrossExplosionMix>(entry->mix)) {
    entry->mix = "CrossBigExplosionMix";
  }

  const Ref<Slot> tapped = chain.front()->slot;
  const Vec2 center = tapped->GetNode().Position();
  Audio::PlaySound("Sounds/SFX/mix_charge");
  // The tapped power-up is at the front and already in place, so the tweens start with the second.
  // They are not awaited; the wait below lasts as long as they do.
  for (size_t i = 1; i < chain.size(); ++i) StartRoutine(TweenInChip(chain[i], center));
  co_await WaitSeconds(kChainSeconds);

  const Ref<IChipMix> mix = Content::Emit<IChipMix>(entry->mix);
  mix->GetNode().SetPosition(center);
  // The mix gets its pair while both chips are still in their slots; the loop below hits and hides
  // them.
  mix->Prepare(*pair.b, *pair.a);
  mix->SetEmitPosition(tapped->position);
  for (const Ref<IChip>& chip : chain) {
    chip->slot->Hit(HitReason::Matching);
    chip->Hide();
  }
  mix->Activate();
  // Keeps matching raised until the mix is gone.
  co_await WaitWhile([mix] { return static_cast<bool>(mix); });
  matching = false;
}

Routine MatchClickRule::TweenInChip(Ref<IChip> chained, Vec2 target) {
  for (float time = 0; time < kChainSeconds && chained; time += Time::Delta()) {
    Node& node = chained->GetNode();
    // Covers a share of the way still left, not of the whole: at half the time the share is 0.5,
    // so a chip 2 units off moves 1.
    node.SetPosition(Lerp(node.Position(), target, EasingFunctions::easeInOutQuad(time / kChainSeconds)));
    co_await NextFrame();
  }
}

}  // namespace tilenook
