/*
 * Sends each line to standard error and to one replaceable listener, and counts the errors. The
 * count and the console level are atomics, while a mutex guards the listener, since a
 * std::function cannot be swapped atomically.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

namespace tilenook::Log {
namespace {

std::atomic<int> errorCount = 0;
std::atomic<LogLevel> consoleLevel = LogLevel::Info;
std::mutex listenerMutex;

Listener& CurrentListener() {
  // Never deleted, so that destructors of static objects can still log while the process exits.
  static auto* listener = new Listener;
  return *listener;
}

// The copy lets Write call the listener after the lock is released, so a listener may itself log
// or call SetListener without deadlock.
Listener CopyListener() {
  const std::scoped_lock lock(listenerMutex);
  return CurrentListener();
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  // Relies on the order of LogLevel: Error and Exception both count, even when the console level
  // hides them.
  if (level >= LogLevel::Error) ++errorCount;
  if (level >= consoleLevel) {
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  if (const Listener listener = CopyListener()) listener(level, message);
}

void CurrentException() {
  try {
    // Rethrows the exception in flight to find its type. With none in flight this would terminate
    // the process.
    throw;
  } catch (const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
  } catch (...) {
    Write(LogLevel::Exception, "Unknown exception");
  }
}

int ErrorCount() { return errorCount; }

void SetListener(Listener listener) {
  const std::scoped_lock lock(listenerMutex);
  CurrentListener() = std::move(listener);
}

void SetConsoleLevel(LogLevel level) { consoleLevel = level; }

}  // namespace tilenook::Log
