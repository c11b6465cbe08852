#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace tilenook {

enum class LogLevel { Info, Warning, Error, Exception };

// The one log. Lines go to standard error and to the listener; any thread may write.
namespace Log {

using Listener = std::function<void(LogLevel level, std::string_view message)>;

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

// Logs the exception being handled. Call it only inside a catch block.
void CurrentException();

// Errors and exceptions logged so far. Tests and the driver fail on unexpected ones.
int ErrorCount();

// The listener is called on the thread that logged.
void SetListener(Listener listener);

// Keeps lines below this level off standard error. The listener still hears them.
void SetConsoleLevel(LogLevel level);

}  // namespace Log

// Runs a callback so that its failure stays local. False when it threw; the exception is logged.
template <typename Callback>
bool RunGuarded(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
    return true;
  } catch (...) {
    Log::CurrentException();
    return false;
  }
}

}  // namespace tilenook
