#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tilenook {

// Whether the file that a write replaces is kept, and whether the write waits for the disk.
struct WriteMode {
  bool keepPrevious = false;
  bool waitsForDisk = true;
};

// The one thread besides the main thread that the game starts: it lands writes one at a time, in the order
// they were asked for, so that no frame waits for the disk. For Files, which makes the only one.
class DiskWriter {
 public:
  // Writes a file whole or not at all. Gives 0, or the number of the error that kept the old file.
  using WriteFile = int (*)(const std::string& path, std::string_view bytes, WriteMode mode);
  // Called on the main thread with what WriteFile gave.
  using Done = std::function<void(int error)>;

  explicit DiskWriter(WriteFile write) : write(write) {}
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;
  // Lands every write that is waiting, without calling back.
  ~DiskWriter();

  // A write that is still waiting when another one of its path comes, with none between, takes the newer
  // bytes. Its `done` runs at the start of a later frame, or in Finish. It first waits for the disk while the
  // writes in hand would hold more than a bound, so that a fast network cannot fill the memory.
  void Add(std::string path, std::string bytes, Done done, WriteMode mode = {});
  // Returns once no write of the path is waiting or under way.
  void WaitFor(const std::string& path);
  // Returns once every write has landed and every `done` has run, including the writes that they asked for.
  void Finish();

 private:
  struct Job {
    std::string path;
    std::string bytes;
    std::vector<Done> dones;
    WriteMode mode;
  };

  void Run();
  void Land(Job& job, std::unique_lock<std::mutex>& lock);
  // Gives whether there was any.
  bool CallBack();

  WriteFile write;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;     // The first one is under way while `busy`.
  size_t bytesWaiting = 0;  // of all the jobs
  bool busy = false;
  bool stopping = false;
  std::vector<std::pair<Done, int>> finished;
  std::thread thread;
};

}  // namespace tilenook
