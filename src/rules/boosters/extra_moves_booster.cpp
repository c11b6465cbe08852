/*
 * Adds movesCount moves to the session one at a time, each with a flight when it can be shown, and
 * ends when the last has arrived.
 */
#include "rules/boosters/extra_moves_booster.h"

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/session/session_info.h"
#include "content/effects/node_effect.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

constexpr float kLeadSeconds = 0.1f;
constexpr float kGapSeconds = 0.2f;

}  // namespace

Routine ExtraMovesBooster::Logic() {
  // Counts the moves still to arrive, set in full before the first is sent: 5 falls to 0 through
  // five calls of Arrive.
  underWay = movesCount;
  co_await WaitSeconds(kLeadSeconds);
  for (int i = 0; i < movesCount; ++i) {
    SendMove();
    co_await WaitSeconds(kGapSeconds);
  }
  co_await WaitWhile([this] { return underWay > 0; });
}

void ExtraMovesBooster::SendMove() {
  const Node* emitter = Scene::FindWithTag("BottomDeep");
  Node* target = Scene::FindWithTag("MovesCounter");
  // A move that cannot be shown arrives at once, so the count still reaches zero and Logic can
  // end.
  if (effect.empty() || !emitter || !target) return Arrive();

  auto& flight = Content::Emit<NodeEffect>(effect);
  FieldAssistant::Adopt(flight.GetNode());
  flight.GetNode().SetPosition(emitter->Position());
  flight.SetTarget(*target);
  flight.onReach = IfAlive([this] { Arrive(); });
  flight.Play();
}

void ExtraMovesBooster::Arrive() {
  SessionInfo::current->AddMove();
  --underWay;
}

}  // namespace tilenook
