#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/shared_bytes.h"

// Whole files as bytes. Nothing here throws. What a file is asked about, read, deleted or written now waits
// for its writes in the background to land first.
namespace tilenook::Files {

// True for a file, false for a folder or nothing.
bool Exists(const std::string& path);
// True when anything at all stands at the path: a file, a folder, a link.
bool IsTaken(const std::string& path);

// Nothing when the file is missing, cannot be read or holds more than `limit` bytes.
std::optional<std::string> Read(const std::string& path, size_t limit = SIZE_MAX);
// The same bytes mapped into memory, for a large file that is read in parts, as a font: only the pages that
// are read are brought in, and none is copied. Only for files that are replaced by renaming, as the game's
// writes are, or never: one cut short under it would fault when read.
std::optional<SharedBytes> Map(const std::string& path);

// A file that is read in parts with no copy of it in memory, for one read little by little for minutes, as a
// piece of music: a mapping's pages, once read, count against the game until it is unmapped, which for music
// that loops is the whole file. Gives the bytes copied into `into` from `offset`, fewer at the end.
using PartReader = std::function<size_t(int64_t offset, std::span<char> into)>;
struct FileInParts {
  int64_t size = 0;
  PartReader read;
};
// Nothing when the file is missing or cannot be read.
std::optional<FileInParts> OpenInParts(const std::string& path);

// What a write that keeps the previous file leaves it as.
std::string PreviousOf(const std::string& path);
enum class Keep { Nothing, Previous };

// The way to write: whenever the process or the machine dies, the old file or the new one is left, whole.
// Creates missing folders. A failure is logged as an error, keeps the old file and gives false. With
// Keep::Previous the file that is replaced becomes PreviousOf(path), atomically too.
bool WriteAtomically(const std::string& path, std::string_view bytes, Keep keep = Keep::Nothing);

// The same on the disk writer's thread, so that the frame does not wait for the disk. Writes land in the
// order they were asked for, and one that a newer write of the same file overtakes in the queue is
// skipped. `done` runs on the main thread at the start of a later frame, or in FinishWriting.
void WriteInBackground(const std::string& path, std::string bytes,
                       std::function<void(bool written)> done = {}, Keep keep = Keep::Nothing);
// For a file that its reader checks, as a package is checked against its hash: the same while the process
// dies, but it does not wait for the disk, so a machine that dies may leave the file damaged.
void WriteCheckedInBackground(const std::string& path, std::string bytes);
// For a file that only saves making its bytes again, as a cache: the same, but a failure is only a warning.
void WriteCacheInBackground(const std::string& path, std::string bytes);

// Waits until every write has landed and called back. Quitting and pausing do so.
void FinishWriting();

// The moments of a write at which a test kills the game: the new bytes are on the disk under a temporary
// name; the file that they replace has a second, temporary name; that name has become PreviousOf(path).
// The new file takes the path next.
enum class WriteStep { Written, Linked, Kept };
// For tests: called at each of those moments, on the thread that writes.
void WatchWriteSteps(std::function<void(const std::string& path, WriteStep step)> watcher);

// True when the file is gone afterwards.
bool Delete(const std::string& path);

// Renames a damaged file, or whatever stands at the path, to the first free name of "<path>.damaged",
// "<path>.damaged2" and so on. Gives the new path, or nothing when it could not be moved.
std::optional<std::string> SetAside(const std::string& path);

}  // namespace tilenook::Files
