/*
 * Turns a drag on the board into a swap and carries it through to the matching. Control finds the
 * cell and the side, SwapByPlayer checks that a swap is allowed, and SwapByPlayerRoutine either
 * fires a mix or glides the chips and looks for a match. A success spends the move and sets
 * PlayingMode::Matching, where SessionModes clears what matches; a failure glides the chips back.
 * The flag swaping keeps a second swap out meanwhile, and matchTrick gathers matches until the
 * next Wait.
 */
#include "rules/swap/match_three_swap_rule.h"

#include "board/field/content_sound.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/scene/control_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/mixes/i_chip_mix.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "rules/near_colors.h"
#include "rules/score/feedback.h"

namespace tilenook {
namespace {

constexpr float kSwapArc = 0.2f;  // how far the two chips swerve to pass each other
constexpr int kMultimatchAbove = 5;
constexpr int kMegamatchAbove = 9;

// The larger part of the drag decides, and the order of the tests settles exact diagonals: (3, -3)
// goes Right, while (-2, 2) goes Top.
Side SideOf(Vec2 drag) {
  if (drag.x >= std::abs(drag.y)) return Side::Right;
  if (drag.y >= std::abs(drag.x)) return Side::Top;
  return -drag.x >= std::abs(drag.y) ? Side::Left : Side::Bottom;
}

void Exchange(Slot& a, Slot& b) {
  IChip* fromA = a.chip.Get();
  a.SetChip(b.chip.Get());
  b.SetChip(fromA);
  for (Slot* slot : {&a, &b}) {
    slot->chip->GetNode().SetLocalPosition({});
    SpriteHelper::SortForCell(*slot->chip, *slot);
  }
}

}  // namespace

void MatchThreeSwapRule::Control(bool isBegan, bool isPress, bool isOverUI, Vec2 point) {
  if (pressedSlot && (isBegan || !isPress)) std::exchange(pressedSlot, nullptr)->OnUnpress();
  if (isBegan && !isOverUI) {
    startPoint = point;
    pressedSlot = ControlAssistant::SlotAt(point);
    if (GetMode() == PlayingMode::Wait && !swaping && CanSwap(pressedSlot.Get())) pressedSlot->OnPress();
  }
  if (!isPress || isOverUI || !pressedSlot) return;

  const Vec2 drag = point - startPoint;
  if (glm::length(drag) <= Project::main->slot_offset / 2) return;
  pressedSlot->OnUnpress();
  // The pressed slot is emptied before the swap starts, so one long drag makes one swap; the next
  // needs a new press.
  SwapByPlayer(*std::exchange(pressedSlot, nullptr), SideOf(drag));
}

void MatchThreeSwapRule::SwapByPlayer(Slot& slot, Side side) {
  // A head start on its way could otherwise land on whatever has been swapped into its cell.
  if (GetMode() != PlayingMode::Wait || swaping || FieldAssistant::main->isAddingHeadStartBooster) return;
  if (!SessionInfo::IsPlaying() || SessionInfo::current->OutOfLimit()) return;
  Slot* near = slot.Near(side);
  // CanSwap refuses a null neighbour, as at the edge of the board, and so has to come before *near
  // is used.
  if (!CanSwap(&slot) || !CanSwap(near) || !Slot::IsInteractive(slot) || !Slot::IsInteractive(*near)) return;
  StartRoutine(SwapByPlayerRoutine(slot, near));
}

Routine MatchThreeSwapRule::SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b) {
  swaping = true;
  sound->Play("SwapBegin");
  if (const BombMix* entry = FindMix(*a->chip, *b->chip)) {
    co_await FireMix(entry->mix, a, b);
  } else {
    co_await Glide(a, b);
    // A colourless power-up that goes off is a success by itself, and the search for matches is
    // then skipped. Otherwise either cell may bring the match. Glide has already exchanged the
    // chips, so running it again puts them back, and no move is spent.
    if (!FireColorless(*a, *b) && !MatchAnaliz(*a) && !MatchAnaliz(*b)) {
      sound->Play("SwapFailed");
      co_await Glide(a, b);
      swaping = false;
      co_return;
    }
  }

  Project::onSwapSuccess.Raise();
  SessionInfo::current->BurnMove();
  ++SessionInfo::current->swapEvent;
  // The two cells must be known before the matching begins, because ChooseBomb looks there first
  // for the place of a new power-up.
  lastSwaped = {a, b};
  SetMode(PlayingMode::Matching);
  swaping = false;
}

// Carries each chip over to the other's cell.
Routine MatchThreeSwapRule::Glide(Ref<Slot> a, Ref<Slot> b) {
  const Vec2 posA = a->GetNode().Position();
  const Vec2 posB = b->GetNode().Position();
  // The swerve is at right angles to the swap: sideways for two cells of one column, upright for a
  // row. The sine is 0 at both ends and 1 halfway, where each chip is 0.2 off the straight line,
  // on opposite sides. The last frame may fall short of the goal; Exchange sets the final
  // positions.
  const Vec2 aside = a->position.x == b->position.x ? Vec2{kSwapArc, 0} : Vec2{0, kSwapArc};
  for (float time = 0; time < swap_duration; time += Time::Delta()) {
    const float t = EasingFunctions::easeInOutQuad(time / swap_duration);
    a->chip->GetNode().SetPosition(Lerp(posA, posB, t) + aside * std::sin(t * kPi));
    b->chip->GetNode().SetPosition(Lerp(posB, posA, t) - aside * std::sin(t * kPi));
    co_await NextFrame();
  }
  Exchange(*a, *b);
}

// No match can ever set off a power-up without a colour, so being swapped does. True when there was one.
bool MatchThreeSwapRule::FireColorless(const Slot& a, const Slot& b) {
  bool fired = false;
  for (const Slot* slot : {&a, &b}) {
    if (!IsColorlessPowerUp(*slot->chip)) continue;
    ++matchDate;
    slot->chip->As<IBomb>()->Explode();
    fired = true;
  }
  return fired;
}

// Ends as the mix begins, which then holds the board itself. Were the rule still waiting meanwhile, the mix
// could win the level before its move was spent.
Routine MatchThreeSwapRule::FireMix(std::string mixName, Ref<Slot> a, Ref<Slot> b) {
  const Vec2 posA = a->GetNode().Position();
  const Vec2 posB = b->GetNode().Position();
  Audio::PlaySound("Sounds/SFX/mix_charge");
  for (float time = 0; time < swap_duration; time += Time::Delta()) {
    a->chip->GetNode().SetPosition(Lerp(posA, posB, EasingFunctions::easeInOutQuad(time / swap_duration)));
    co_await NextFrame();
  }

  // Without a new date, the power-ups that the last match made would be proof against the blast.
  ++matchDate;
  // The chips are held here because the hits below may take them out of their slots, while the
  // loop at the end still needs both.
  const Pair<Ref<IChip>> chips{a->chip, b->chip};
  const Ref<IChipMix> mix = Content::Emit<IChipMix>(mixName);
  mix->GetNode().SetPosition(posB);
  mix->Prepare(*chips.a, *chips.b);
  a->Hit(HitReason::Matching);
  b->Hit(HitReason::Matching);
  mix->Activate();
  for (const Ref<IChip>& chip : {chips.a, chips.b}) {
    // A battery's plain partner bursts like the others of its colour, and so counts for the goals.
    if (chip->Is<IBomb>() || !chip->destroying) chip->Hide();
  }
  mixTrick = true;
  ++matchTrick;
}

Routine MatchThreeSwapRule::SessionModes(PlayingMode current) {
  if (current == PlayingMode::Wait) {
    // Six to nine matches since the last wait give "Multimatch", ten or more give "Megamatch", and
    // five give nothing.
    if (matchTrick > kMultimatchAbove)
      Feedback::Play(matchTrick > kMegamatchAbove ? "Megamatch" : "Multimatch");
    matchTrick = 0;
    if (hint_delay > 0) StartRoutine(ShowHint());
  } else if (current == PlayingMode::Matching) {
    std::vector<Solution> solutions = FindSolutions();
    if (!solutions.empty()) co_await StartRoutine(MatchSolutions(std::move(solutions)));
  } else if (current == PlayingMode::Gravity) {
    co_await NextFrame();
    if (std::exchange(mixTrick, false)) Feedback::Play("Mix");
  }
}

Routine MatchThreeSwapRule::ShowHint() {
  if (Slot::interactive || !SessionInfo::current->settings.showHints) co_return;
  // A swap in progress holds the hint back even when the delay is over. A failed swap does not
  // restart the delay, while leaving Wait ends the routine.
  for (const double due = Time::Now() + hint_delay; Time::Now() < due || swaping;) {
    co_await NextFrame();
    if (GetMode() != PlayingMode::Wait) co_return;
  }

  std::vector<Move> moves = FindMoves();
  if (moves.empty()) co_return;
  // The search tried the swap before it collected these, so they are the chips that would match,
  // including one that has to move.
  const std::vector<Ref<ISlotContent>> hinted = Random::Cosmetic().Pick(moves).solution.contents;
  for (const Ref<ISlotContent>& content : hinted) {
    if (auto* chip = content.As<IChip>()) chip->Flashing();
  }

  // A booster changes the board without any swap.
  co_await WaitWhile([this] { return GetMode() == PlayingMode::Wait; });
  for (const Ref<ISlotContent>& content : hinted) {
    if (auto* chip = content.As<IChip>()) chip->StopFlashing();
  }
}

LevelRule::ColorChoice MatchThreeSwapRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                                           const NearColors& nears, GenerationType type) {
  if (type == GenerationType::AllUnkonwn || type == GenerationType::EvenFinal)
    return ColorsUnlike(colors, nears);
  if (colors.empty()) return std::nullopt;

  std::vector<ItemColor> closeNoLine = colors;
  // Right and Top with their mirrored sides cover both axes. With red on the left and on the
  // right, red is dropped from {red, blue} and blue remains. If each colour would close a line,
  // the choice falls back to the full list.
  for (const Side side : {Side::Right, Side::Top}) {
    std::erase_if(closeNoLine, [&](ItemColor color) {
      return MatchesNear(color, nears, side) && MatchesNear(color, nears, Utils::MirrorSide(side));
    });
  }
  return std::vector{Utils::GetRandom(closeNoLine.empty() ? colors : closeNoLine)};
}

}  // namespace tilenook
