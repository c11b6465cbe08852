/*
 * Reads, maps, writes, renames and deletes whole files, with a single DiskWriter behind them all.
 * Every write goes through Write, which fills a temporary file and renames it over the path,
 * either on the caller's thread or on the writer's. The functions that look at or change a path
 * wait first for its queued writes, so that callers see files as if those had landed at once.
 * Failures come back as error numbers, which are logged where the result is handed over.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/disk_writer.h"

namespace tilenook::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::function<void(const std::string& path, WriteStep step)> watcher;

// Runs on the thread that runs Write: the caller's for WriteAtomically, the disk writer's for the
// background writes.
void Reach(const std::string& path, WriteStep step) {
  if (watcher) watcher(path, step);
}

bool WriteToDisk(const std::string& path, std::string_view bytes, bool sync) {
  const File file(std::fopen(path.c_str(), "wb"), std::fclose);
  // Writing no bytes makes fwrite give 0, which would look like a failure, so an empty file skips
  // it. The flush must come before fsync, which knows nothing of what the stream still buffers.
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && (!sync || fsync(fileno(file.get())) == 0);
}

// A rename lasts through a power cut only once its folder is on disk.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// A second name for the file being replaced keeps its bytes, which are already on the disk, once the new
// file takes its place. A disk that cannot link keeps the older copy.
void KeepAsPrevious(const std::string& path) {
  const std::string previous = PreviousOf(path);
  const std::string temporary = previous + ".tmp";
  // Linking fails if the name is taken. A write that was killed may have left it, and so may a
  // rename that found both names on the same file, which succeeds but removes neither.
  unlink(temporary.c_str());
  // This is also the way out on the first write of a path, when there is no file to keep yet.
  if (link(path.c_str(), temporary.c_str()) != 0) return;
  Reach(path, WriteStep::Linked);
  if (std::rename(temporary.c_str(), previous.c_str()) != 0) {
    unlink(temporary.c_str());
    return;
  }
  Reach(path, WriteStep::Kept);
}

int Write(const std::string& path, std::string_view bytes, WriteMode mode) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  // A folder that could not be made shows up as the temporary file failing to open, which gives
  // the error to report.
  fs::create_directories(folder, ignored);

  // It stands beside the target, as a rename works only within one file system.
  const std::string temporary = path + ".tmp";
  const bool written = WriteToDisk(temporary, bytes, mode.waitsForDisk);
  if (written) Reach(path, WriteStep::Written);
  if (written && mode.keepPrevious) KeepAsPrevious(path);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Read before unlink, which may change errno. EIO stands in for 0, which would tell the caller
    // that the write succeeded.
    const int error = errno != 0 ? errno : EIO;
    unlink(temporary.c_str());
    return error;
  }
  if (mode.waitsForDisk) SyncFolder(folder);
  return 0;
}

bool Report(const std::string& path, int error) {
  if (error != 0)
    Log::Error(fmt::format("Cannot write {}: {}", path, std::generic_category().message(error)));
  return error == 0;
}

DiskWriter& Writer() {
  // Made on first use, while its thread starts only with the first Add. Its destructor at exit
  // lands the writes still waiting.
  static DiskWriter writer(Write);
  return writer;
}

}  // namespace

bool Exists(const std::string& path) {
  Writer().WaitFor(path);
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsTaken(const std::string& path) {
  Writer().WaitFor(path);
  std::error_code ignored;
  // The link itself is looked at, not its target, so a broken link counts as taken.
  return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> Read(const std::string& path, size_t limit) {
  Writer().WaitFor(path);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // Checked before the buffer is made, so a file past the limit costs no memory. One of exactly
  // `limit` bytes is still read.
  if (error || size > limit) return std::nullopt;
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::string bytes(size, '\0');
  if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

std::optional<SharedBytes> Map(const std::string& path) {
  Writer().WaitFor(path);
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status{};
  const bool isFile = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  const auto size = static_cast<size_t>(status.st_size);
  // Mapping 0 bytes is an error, so an empty file is kept from mmap and answered on its own below.
  void* address = isFile && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  // The mapping outlasts the descriptor, so this can close on every path.
  close(file);
  if (!isFile) return std::nullopt;
  if (size == 0) return SharedBytes();
  if (address == MAP_FAILED) return std::nullopt;
  // munmap needs the length as well as the address, so the deleter carries it.
  std::shared_ptr<const void> mapping(address,
                                      [size](const void* start) { munmap(const_cast<void*>(start), size); });
  return SharedBytes(std::move(mapping), {static_cast<const char*>(address), size});
}

std::optional<FileInParts> OpenInParts(const std::string& path) {
  Writer().WaitFor(path);
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  // A std::function can be copied, so its copies share one descriptor, which closes when the last
  // is gone or at the early return below.
  const std::shared_ptr<const int> descriptor(new int(file), [](const int* owned) {
    close(*owned);
    delete owned;
  });
  struct stat status{};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileInParts{.size = status.st_size, .read = [descriptor](int64_t offset, std::span<char> into) {
                       ssize_t copied = 0;
                       do {
                         // pread takes its own offset and leaves the shared file position alone,
                         // so copies of the reader do not disturb each other. After a write
                         // replaces the path, the descriptor still reads the old file.
                         copied = pread(*descriptor, into.data(), into.size(), offset);
                       } while (copied < 0 && errno == EINTR);
                       // An error gives 0, just as the end of the file does.
                       return copied > 0 ? static_cast<size_t>(copied) : size_t{0};
                     }};
}

std::string PreviousOf(const std::string& path) { return path + ".previous"; }

bool WriteAtomically(const std::string& path, std::string_view bytes, Keep keep) {
  // Without this wait an older write in the queue could land after this one and undo it, or use
  // the same temporary file at the same time.
  Writer().WaitFor(path);
  return Report(path, Write(path, bytes, {.keepPrevious = keep == Keep::Previous}));
}

void WriteInBackground(const std::string& path, std::string bytes, std::function<void(bool written)> done,
                       Keep keep) {
  Writer().Add(path, std::move(bytes),
               [path, done = std::move(done)](int error) {
                 // Callbacks run on the main thread, so the failure is logged there and not on the
                 // writer's.
                 const bool written = Report(path, error);
                 if (done) done(written);
               },
               {.keepPrevious = keep == Keep::Previous});
}

void WriteCheckedInBackground(const std::string& path, std::string bytes) {
  Writer().Add(path, std::move(bytes), [path](int error) { Report(path, error); }, {.waitsForDisk = false});
}

void WriteCacheInBackground(const std::string& path, std::string bytes) {
  Writer().Add(
      path, std::move(bytes),
      [path](int error) {
        if (error != 0)
          Log::Warning(fmt::format("Cannot keep {}: {}", path, std::generic_category().message(error)));
      },
      {.waitsForDisk = false});
}

void FinishWriting() { Writer().Finish(); }

// On the writer's thread, a watcher that asks here about the path being written would wait for
// ever, since its job leaves the queue only after Write returns.
void WatchWriteSteps(std::function<void(const std::string& path, WriteStep step)> newWatcher) {
  watcher = std::move(newWatcher);
}

bool Delete(const std::string& path) {
  // A write still in the queue would bring the file back after it was deleted.
  Writer().WaitFor(path);
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<std::string> SetAside(const std::string& path) {
  Writer().WaitFor(path);
  std::string aside = path + ".damaged";
  // A rename would replace an older damaged file, so taken names are passed over: with "a.damaged"
  // there, "a" becomes "a.damaged2".
  for (int number = 2; IsTaken(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

}  // namespace tilenook::Files
