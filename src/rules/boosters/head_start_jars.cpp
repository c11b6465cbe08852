/*
 * Opens the quest jars of HeadStart and sends their rewards to the board or to the moves counter.
 * Each jar is shown, has its reward pictures laid out, hands them to SendRewards and sinks out of
 * sight. SendRewards picks a goal for each picture, and Fly carries it there and applies the
 * reward on landing. `flights` counts the pictures still on their way, which lets routines wait
 * for them.
 */
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/level/level_data.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/quest_look.h"
#include "rules/boosters/head_start.h"
#include "rules/boosters/power_up_spots.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kShowSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kSinkSeconds = 1;
constexpr float kLingerSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kPillowY = 170;
constexpr float kOutOfSightY = -620;
const Vec2 kSwerve{1.25f, 0.5f};

void Sink(Node& jar, float delay) {
  // Callers do not wait for this: the jar removes itself after the delay and one second of
  // sinking.
  TweenAnchoredMoveY(jar, kOutOfSightY, kSinkSeconds)
      .SetEase(Ease::InBack)
      .SetDelay(delay)
      .OnComplete([&jar] { jar.Destroy(); });
}

}  // namespace

Routine HeadStart::OpenMondayJar(int step, Spots spots) {
  const Ref<Node> jar = Templates::Instantiate(QuestLook::kPillowTemplate, canvas.Get());
  jar->GetRect().SetAnchor(Anchor::kBottomRight).SetAnchoredPosition({-240, kOutOfSightY});
  const auto& rewards = QuestRewards(QuestType::ZuvaruVuvoda, step);
  QuestLook::LayOutRewards(jar->Child("Boosters"), rewards);
  Audio::PlaySound("Sounds/SFX/whoosh_in");
  co_await TweenAnchoredMoveY(*jar, kPillowY, kRiseSeconds).SetEase(Ease::OutBack);

  // The rise took 0.5 s and the delay adds 1 - 0.5 = 0.5 s, so the pictures set off one second
  // after the jar appeared.
  SendRewards(jar->Child("Boosters"), rewards, spots, kShowSeconds - kRiseSeconds);
  co_await WaitWhile([this] { return flights > 0; });
  co_await WaitSeconds(kSettleSeconds);
  Sink(*jar, kLingerSeconds);
  WrapperClass::LogEvent("Activate Rozudov Erur", {{"step", step}});
}

Routine HeadStart::OpenWednesdayJar(int step, Spots spots) {
  const Ref jar =
      Templates::Instantiate(DaruvezIdadidero::kTemplate, canvas.Get()).Require<DaruvezIdadidero>();
  jar->ShowJar(step);
  // The jar must have finished its entrance before it opens; the lambda holds its own reference
  // through the wait.
  co_await WaitUntil([jar] { return jar->showJarDone; });
  jar->SetOpen(true);

  const auto& rewards = QuestRewards(QuestType::DaruvezIdadidero, step);
  Node& holder = jar->daruvezIdadideroGO->Child("Boosters");
  QuestLook::LayOutRewards(holder, rewards);
  for (Node* item : holder.Children()) TweenScale(*item, 0, kRiseSeconds).From().SetEase(Ease::OutBack);
  // No delay: the pictures grow for half a second while they are already flying.
  SendRewards(holder, rewards, spots, 0);

  co_await WaitSeconds(kFlightSeconds);
  jar->SetOpen(false);
  Sink(jar->GetNode(), 0);
  WrapperClass::LogEvent("Activate Voruze Rivo", {{"step", step}});
  // Shorter than the sinking, so the level's own boosters can start while the jar is still going
  // down.
  co_await WaitSeconds(kLingerSeconds);
}

// The holder's children are the rewards' pictures, in their order.
void HeadStart::SendRewards(const Node& holder, const std::vector<QuestReward>& rewards, const Spots& spots,
                            float delay) {
  // A copy: each picture leaves the holder as it flies.
  const std::vector<Node*> pictures(holder.Children().begin(), holder.Children().end());
  // Moves take one picture for the whole reward, power-ups one for each unit. Moves of 3 followed
  // by 2 bombs use picture 0, then 1 and 2. The holder must have that many, as the iterator is not
  // checked against the end.
  auto next = pictures.begin();
  for (const QuestReward& reward : rewards) {
    const PowerUpKind* kind = PowerUpKind::Draw(reward.kind);
    // A kind that is no power-up counts as extra moves, added all at once when its picture lands.
    if (!kind) {
      Fly(**next++, FieldAssistant::main->movesCounter->Position(), delay, [moves = reward.count] {
        Audio::PlaySound("Sounds/SFX/extra_moves");
        SessionInfo::current->AddMoves(moves);
      });
      continue;
    }
    LevelData::AddLevelSpendingData(kind->bonusCounter, 1);
    for (int i = 0; i < reward.count; ++i, ++next) {
      // When no cell is left the picture stays in the holder, yet the iterator still moves on and
      // keeps the later rewards matched to their pictures.
      const Ref<Slot> spot = spots->Take();
      if (spot)
        Fly(**next, spot->GetNode().Position(), delay, [spots, kind, spot] { spots->Place(*kind, *spot); });
    }
  }
}

void HeadStart::Fly(Node& item, Vec2 target, float delay, Action arrive) {
  // Counted before the delay, so a wait for zero also covers pictures that have not set off.
  ++flights;
  // Taken out of the jar, so that neither its sinking nor its removal touches the picture; its
  // place on screen is kept.
  item.SetParent(*canvas, Keep::World);
  // For a target at (2, 3) the path goes through (3.25, 3.5) first and comes in from the upper
  // right.
  TweenPath(item, {target + kSwerve, target}, kFlightSeconds)
      .SetEase(Ease::InOutSine)
      .SetDelay(delay)
      .OnComplete([this, &item, arrive = std::move(arrive)] {
        --flights;
        item.Destroy();
        arrive();
      });
}

}  // namespace tilenook
