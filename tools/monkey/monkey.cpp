/*
 * Plays like an erratic person. Each Act makes one input, either keenly, by pressing on through
 * moves and onward buttons, or by a habit drawn from a weighted table, and then lets a little time
 * pass. Most habits aim through the Finger, which finds what can be touched, while a few push raw
 * events or change the screen or the clock. Mood, attention counts and the longest time jump last
 * as long as the Monkey does.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <array>

#include "board/session/session_info.h"
#include "drive/driver.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

// These lengths of time are in seconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr float kCellChance = 0.6f;
constexpr float kExitChance = 0.03f;
constexpr float kDrawChance = 0.0005f;
constexpr float kChangeOfMoodChance = 0.01f;

void PushPointer(InputEvent::Type type, Vec2 pixel) {
  // Targets measure y from the top and input events from the bottom: on a screen 360 high, 100
  // becomes 260.
  Input::Push({.type = type, .position = {pixel.x, Screen::Size().y - pixel.y}});
}

}  // namespace

// Most sittings stay within a day or two, or the day's events would be over before the monkey got far in
// them.
Monkey::Monkey(Driver& driver, Random& random) : driver(driver), random(random), finger(driver, random) {
  constexpr std::array kFarthest{10 * kMinute, kHour, kHour, 6 * kHour, 3 * kDay};
  farthestJump = random.Pick(kFarthest);
}

void Monkey::Act() {
  // The picture is dropped. Only the drawing matters, about once in 2000 inputs.
  if (random.Value() < kDrawChance) Renderer::Capture();
  // A mood lasts about 100 inputs on average.
  if (random.Value() < kChangeOfMoodChance) isKeen = !isKeen;
  if (!isKeen || !PressOn()) FollowHabit();
  Linger();
}

void Monkey::FollowHabit() {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  static constexpr std::array<Habit, 12> kHabits{{{44, &Monkey::Tap},
                                                  {10, &Monkey::DoubleTap},
                                                  {5, &Monkey::TapAnywhere},
                                                  {20, &Monkey::Play},
                                                  {6, &Monkey::Drag},
                                                  {2, &Monkey::Hold},
                                                  {1, &Monkey::Scroll},
                                                  {6, &Monkey::Back},
                                                  {2, &Monkey::Type},
                                                  {1, &Monkey::Resize},
                                                  {2, &Monkey::Pause},
                                                  {1, &Monkey::SetClock}}};
  int lot = random.Range(0, 100);
  // The percentages must add up to 100, or the search could end without a habit. A lot of 50, less
  // 44 for Tap, is 6, and less 10 is below zero: DoubleTap.
  const Habit& habit = *std::ranges::find_if(kHabits, [&](const Habit& h) { return (lot -= h.percent) < 0; });
  (this->*habit.act)();
}

void Monkey::Linger() {
  constexpr std::array kLongest{0.0f, 0.0f, 0.1f, 0.1f, 0.3f, 0.3f, 0.6f, 1.5f};
  // If the last aim found no control, the wait may last up to a second, which gives the game time
  // to offer one. Reading the flag also clears it.
  driver.Wait(random.Range(0.0f, std::exchange(foundNothing, false) ? 1.0f : random.Pick(kLongest)));
}

// The developer's gesture opens tools that no player has, and leaving the game is not much of a test.
bool Monkey::MayTap(const Node& node) {
  if (TopWindow().ends_with("WCredits")) return node.name != "Title";
  // Drawn anew in each search, so "yes" is a candidate in about 3 searches of 100.
  return !TopWindow().ends_with("WConfirmation") || node.name != "yes" || random.Value() < kExitChance;
}

// Of two controls, the one that has had less attention.
Target Monkey::Aim() {
  // When no cell can be reached, the aim falls through to the controls.
  const std::optional<Target> cell = random.Value() < kCellChance ? finger.FindCell() : std::nullopt;
  if (cell) return *cell;
  const auto mayTap = [this](const Node& node) { return MayTap(node); };
  const std::optional<Target> first = finger.FindControl(mayTap);
  foundNothing = !first;
  if (!first) return finger.Anywhere();
  const Target second = finger.FindControl(mayTap).value_or(*first);
  // With 5 earlier aims at the first and 2 at the second, the second wins, and a tie goes to the
  // first. Counting by path keeps the tally when a window is built again.
  const Target& chosen = timesAimedAt[second.path] < timesAimedAt[first->path] ? second : *first;
  ++timesAimedAt[chosen.path];
  return chosen;
}

void Monkey::Tap() { finger.Tap(Aim()); }

void Monkey::DoubleTap() {
  // Aimed once, so the second tap lands on the same spot even if the first has changed what is
  // there.
  const Target target = Aim();
  finger.Tap(target);
  driver.Wait(random.Range(0.0f, 0.15f));
  finger.Tap(target);
}

void Monkey::TapAnywhere() { finger.Tap(finger.Anywhere()); }

void Monkey::Play() {
  if (!finger.Move()) Tap();
}

// Left to chance, few levels would be begun and none won. False when it has left this input to chance.
bool Monkey::PressOn() {
  constexpr std::array<std::string_view, 7> kOnward{"play",  "resume", "back", "confirm",
                                                    "claim", "ok",     "box"};
  const auto isBoardBusy = [] {
    return SessionInfo::IsPlaying() && SessionInfo::Mode() != PlayingMode::Wait;
  };
  if (random.Value() < 0.05f) return false;
  // Move refuses while the board is busy, so this waits up to 2 seconds for it, but only if a cell
  // is in reach.
  if (finger.FindCell()) driver.RunUntil(std::not_fn(isBoardBusy), 2);
  if (finger.Move()) return true;
  if (random.Value() < 0.5f) return false;
  // MayTap is not asked here, as neither of the names it refuses is on the list.
  const auto onward = finger.FindControl([&](const Node& node) { return Contains(kOnward, node.name); });
  if (onward) finger.Tap(*onward);
  return onward.has_value();
}

void Monkey::Drag() {
  const Target from = Aim();
  if (random.Value() < 0.5f) return finger.Swipe(from);
  finger.Drag(from, finger.Anywhere().pixel);
}

// Something else happens while the finger is down.
void Monkey::Hold() {
  const Target target = Aim();
  Log::Info("> hold: " + target.path);
  PushPointer(InputEvent::Type::PointerDown, target.pixel);
  // Delivered now, so that the game sees the press before whatever comes next.
  driver.DeliverInput();
  constexpr std::array kMeanwhile{&Monkey::Back, &Monkey::Pause, &Monkey::Resize, &Monkey::Linger};
  (this->*random.Pick(kMeanwhile))();
  Linger();
  // The height is read anew, so after a Resize the release keeps its distance from the top of the
  // screen.
  PushPointer(InputEvent::Type::PointerUp, target.pixel);
  driver.DeliverInput();
}

void Monkey::Scroll() {
  Log::Info("> wheel");
  // The pointer moves first, so that the wheel turns over the chosen target.
  PushPointer(InputEvent::Type::PointerMove, Aim().pixel);
  Input::Push({.type = InputEvent::Type::Wheel, .wheel = random.Range(-10.0f, 10.0f)});
  driver.DeliverInput();
}

void Monkey::Back() { finger.Do("back"); }

void Monkey::Type() {
  // Markup and format signs, right-to-left and Japanese script, and a text too wide for many
  // fields.
  constexpr std::array kTexts{"Ann", "<b>{0}", "سلام", "ねこ", "WWWWWWWWWWWWWWWWWWWWWWWW", "é%s\\"};
  constexpr std::array kKeys{Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::End};
  finger.Do(fmt::format("type {}", random.Pick(kTexts)));
  Input::Push({.type = InputEvent::Type::Key, .key = random.Pick(kKeys)});
  driver.DeliverInput();
}

// From 4:3 to 21:9, and small, because pictures of the screen are drawn in software.
void Monkey::Resize() {
  const int height = random.Range(360, 540);
  // A height of 360 gives widths from 480 to 840. Multiplying before dividing keeps the
  // whole-number result close.
  const int width = random.Range(height * 4 / 3, height * 21 / 9);
  Log::Info(fmt::format("> resize {} {}", width, height));
  Screen::SetSize(width, height);
  driver.Step();
}

// Four jumps in five stay within a minute, and the others may reach the farthest one of this
// sitting.
int Monkey::PickJump() { return random.Range(1, random.Value() < 0.2f ? farthestJump : kMinute); }

void Monkey::Pause() { finger.Do(fmt::format("skip {}", PickJump())); }

// The device's clock is changed while the game runs.
void Monkey::SetClock() {
  // Half of the changes set the clock back. Unlike Pause, this moves the wall clock alone and not
  // the game's own time.
  const int seconds = PickJump() * (random.Value() < 0.5f ? -1 : 1);
  Log::Info(fmt::format("> clock {:+}", seconds));
  WallClock::Advance(seconds);
  driver.Step();
}

}  // namespace tilenook
