/*
 * Regains lives from saved dates, not from a running countdown, so time spent away is credited at
 * the next tick. UpdateView turns the seconds waited into whole lives, and AddLives moves the
 * anchor on by the same number of periods, which keeps the remainder. A changed count is in the
 * player record before its event is raised, so listeners read the new one.
 */
#include "ui/lives/life_manager.h"

#include "frame/clock/game_time.h"
#include "frame/save/save_manager.h"

namespace tilenook {

void LifeManager::Init() {
  initTime = GameTime::Now();
  // This comes before the new repeating call, or a second Init would leave two ticks running.
  CancelCalls();
  CallRepeating(1, 1, [this] { UpdateView(); });
  UpdateView();
}

int LifeManager::CurrentLives() const { return SaveManager::privateData().lives; }

DateTime LifeManager::LastTimeLifeChanged() const {
  const DateTime saved = SaveManager::privateData().lastTimeLivesChanged;
  if (saved.IsSet()) return saved;
  return initTime.IsSet() ? initTime : GameTime::Now();
}

// A finished unlimited period that began after the last change does not count.
double LifeManager::SecondsWaited() const {
  const PrivateData& data = SaveManager::privateData();
  const bool wasPaused =
      data.infiniteLifeStart > data.lastTimeLivesChanged && data.infiniteLife < GameTime::Now();
  const TimeSpan pause = wasPaused ? data.infiniteLife - data.infiniteLifeStart : TimeSpan();
  return (GameTime::Now() - LastTimeLifeChanged() - pause).TotalSeconds();
}

double LifeManager::GetNextLiveTimeLeft() const {
  return IsFull() ? -1 : std::max(kEachLifeCost - std::trunc(SecondsWaited()), 0.0);
}

double LifeManager::GetFullLiveTimeLeft() const {
  // With 2 lives and 600 seconds to the next one, this gives 600 + 1800 * (5 - 2 - 1) = 4200.
  return IsFull() ? -1 : GetNextLiveTimeLeft() + kEachLifeCost * (kMaxLives - CurrentLives() - 1);
}

double LifeManager::GetInfiniteLiveTimeLeft() const {
  return (SaveManager::privateData().infiniteLife - GameTime::Now()).TotalSeconds();
}

void LifeManager::Store(int lives, DateTime anchor) {
  SaveManager::privateData().lives = lives;
  SaveManager::privateData().lastTimeLivesChanged = anchor;
  SaveManager::SaveGame();
}

void LifeManager::AddLives(int count) {
  if (count <= 0 || IsFull()) return;
  // After 4000 seconds at 2 lives the tick adds 2 and moves the anchor by 3600, so 400 seconds
  // still count and the next life is 1400 away.
  Store(CurrentLives() + std::min(count, kMaxLives - CurrentLives()),
        LastTimeLifeChanged().AddSeconds(static_cast<double>(count) * kEachLifeCost));
  LivesAdded.Raise(CurrentLives(), count);
}

void LifeManager::ReducesLives(int count) {
  if (count <= 0 || CurrentLives() <= 0 || IsInfiniteLife()) return;
  // The arguments are worked out before Store writes, so IsFull still sees the old count. A loss
  // from full starts a new period; a later one leaves the running period alone.
  Store(std::max(CurrentLives() - count, 0), IsFull() ? GameTime::Now() : LastTimeLifeChanged());
  LivesReduced.Raise(CurrentLives(), count);
}

void LifeManager::ForceChangeLife(int count) {
  const int before = CurrentLives();
  SaveManager::privateData().lives = std::clamp(before + count, 0, kMaxLives);
  (CurrentLives() > before ? LivesAdded : LivesReduced).Raise(CurrentLives(), count);
}

void LifeManager::AddInfiniteLife(int minutes) {
  PrivateData& data = SaveManager::privateData();
  // A period bought while another runs is joined to its end, so no minutes are lost.
  data.infiniteLifeStart = std::max(data.infiniteLife, GameTime::Now());
  data.infiniteLife = data.infiniteLifeStart.AddMinutes(minutes);
  SaveManager::SaveGame();
}

void LifeManager::UpdateView() {
  // A watcher destroyed without StopWatching would otherwise go on halting the regaining.
  std::erase_if(watchers, [](ObjectId watcher) { return !watcher.IsAlive(); });
  if (!IsInfiniteLife() || watchers.empty()) AddLives(static_cast<int>(SecondsWaited() / kEachLifeCost));
  TimeUpdated.Raise();
}

void LifeManager::Watch(const Object& watcher, const Action& refresh) {
  watchers.push_back(watcher.GetId());
  LivesAdded.Subscribe(watcher, [refresh](int, int) { refresh(); });
  LivesReduced.Subscribe(watcher, [refresh](int, int) { refresh(); });
  TimeUpdated.Subscribe(watcher, refresh);
}

void LifeManager::StopWatching(const Object& watcher) {
  std::erase(watchers, watcher.GetId());
  LivesAdded.Unsubscribe(watcher);
  LivesReduced.Unsubscribe(watcher);
  TimeUpdated.Unsubscribe(watcher);
}

}  // namespace tilenook
