/*
 * Queues file writes and lands them one by one on its own thread. Add fills the queue, Run and
 * Land empty it from the front, and CallBack hands the results in `finished` to the callbacks. One
 * mutex guards this state, and one condition variable wakes the thread and those who wait on it.
 */
#include "engine/storage/disk_writer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace tilenook {
namespace {

// What the writes in hand may hold together; one larger waits until the others have landed.
constexpr size_t kMostBytesWaiting = 16 << 20;

}  // namespace

DiskWriter::~DiskWriter() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (thread.joinable()) thread.join();
}

void DiskWriter::Add(std::string path, std::string bytes, Done done, WriteMode mode) {
  {
    std::unique_lock lock(mutex);
    // A job larger than the bound gets in once nothing else is held, or it would wait for ever.
    // With 10 MiB held, 7 MiB more must wait, as 17 is past 16.
    changed.wait(lock, [&] { return bytesWaiting == 0 || bytesWaiting + bytes.size() <= kMostBytesWaiting; });
    bytesWaiting += bytes.size();
    // The job under way is read without the lock, so its bytes must stay: with one job and `busy`,
    // 1 > 1 is false and the new one queues behind it.
    const bool lastIsWaiting = jobs.size() > (busy ? 1 : 0);
    if (lastIsWaiting && jobs.back().path == path) {
      bytesWaiting -= jobs.back().bytes.size();
      jobs.back().bytes = std::move(bytes);
      jobs.back().dones.push_back(std::move(done));
      return;
    }
    jobs.push_back({.path = std::move(path), .bytes = std::move(bytes), .dones = {}, .mode = mode});
    jobs.back().dones.push_back(std::move(done));
    if (!thread.joinable()) thread = std::thread(&DiskWriter::Run, this);
  }
  changed.notify_all();
}

void DiskWriter::WaitFor(const std::string& path) {
  std::unique_lock lock(mutex);
  changed.wait(lock,
               [&] { return std::ranges::none_of(jobs, [&](const Job& job) { return job.path == path; }); });
}

void DiskWriter::Finish() {
  // A callback may add writes, so this goes round until CallBack finds none. The lock ends with
  // the body, as CallBack takes it again.
  do {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return jobs.empty(); });
  } while (CallBack());
}

void DiskWriter::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [&] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return;
    Land(jobs.front(), lock);
  }
}

// Only the job's place in the queue needs the lock: new jobs go behind it, and none joins it while busy.
void DiskWriter::Land(Job& job, std::unique_lock<std::mutex>& lock) {
  busy = true;
  lock.unlock();
  const int error = write(job.path, job.bytes, job.mode);
  lock.lock();
  bytesWaiting -= job.bytes.size();
  // One posted call empties the whole list, so only the result that finds it empty posts one.
  const bool callsBack = finished.empty();
  for (Done& done : job.dones) finished.emplace_back(std::move(done), error);
  jobs.pop_front();
  busy = false;
  changed.notify_all();
  if (callsBack) MainThreadQueue::Post([this] { CallBack(); });
}

bool DiskWriter::CallBack() {
  std::vector<std::pair<Done, int>> calls;
  {
    const std::scoped_lock lock(mutex);
    calls = std::exchange(finished, {});
  }
  for (const auto& [done, error] : calls) RunGuarded([&] { done(error); });
  return !calls.empty();
}

}  // namespace tilenook
