/*
 * Polls the session each frame and redraws the label only when the number or the low-moves state
 * differs from what was last shown. The clips added at attach give the hop and the looping throb
 * queued behind it.
 */
#include "rules/hud/moves_counter.h"

#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "rules/level_rule.h"
#include "services/text_helpers.h"
#include "ui/kit/label.h"

namespace tilenook {
namespace {

constexpr float kHopHeight = 1.2f;  // of its size, the most that it grows
constexpr float kThrobHeight = 1.14f;

}  // namespace

void MovesCounter::OnAttach() {
  GetNode()
      .Add<ClipPlayer>()
      .Add(Clip("Hop").Scale("", {{0, 1}, {0.07f, kHopHeight, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}}))
      .Add(Clip("Throb").Scale("", {{0, 1}, {0.3f, kThrobHeight}, {0.9f, 1}}).Looping());
}

// A digit first shown in play would be rasterised in that frame, at each size of the hop.
void MovesCounter::OnCreate() {
  Project::onLevelStart.Subscribe(*this, [this] {
    GetNode().Require<Label>().RasteriseGlyphsAhead(Utilities::DigitsAndSeparator(), 1, kHopHeight);
  });
}

void MovesCounter::OnEnable() { Show(SessionInfo::current->GetMovesCount()); }

void MovesCounter::OnUpdate() {
  const SessionInfo& level = *SessionInfo::current;
  // Reaching the goal ends the warning even with few moves left, and a session without a rule
  // gives none.
  const bool isLow = level.GetMovesCount() <= kFewMoves && level.rule && !level.rule->targetIsReached;
  if (level.GetMovesCount() == shown && isLow == warning) return;

  // Only the crossing sounds: going from 6 moves to 5 plays it, from 5 to 4 does not.
  if (isLow && !warning) Audio::PlaySound("Sounds/SFX/moves_low");
  // Set before Show, which picks the label's colour from it.
  warning = isLow;
  Show(level.GetMovesCount());
  auto& player = GetNode().Require<ClipPlayer>();
  player.Play("Hop");
  if (warning) player.Queue("Throb");
}

void MovesCounter::Show(int moves) {
  shown = moves;
  auto& label = GetNode().Require<Label>();
  label.color = warning ? Palette::kCoral : Palette::kInk;
  label.Show(Utilities::AddCommas(moves));
}

}  // namespace tilenook
