/*
 * Collects actions from any thread under a mutex, and runs them in posting order on the thread
 * that calls RunPending.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace tilenook::MainThreadQueue {
namespace {

std::mutex mutex;
std::vector<Action> pending;

std::vector<Action> TakePending() {
  const std::scoped_lock lock(mutex);
  return std::exchange(pending, {});
}

}  // namespace

void Post(Action action) {
  const std::scoped_lock lock(mutex);
  pending.push_back(std::move(action));
}

void RunPending() {
  // The batch is taken out first and run unlocked, so an action may call Post; what it posts waits
  // for the next RunPending.
  for (const Action& action : TakePending()) RunGuarded(action);
}

}  // namespace tilenook::MainThreadQueue
