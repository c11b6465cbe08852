/*
 * Reads the system's clocks and the process's memory figures, and prints measurements beside their
 * limits. The clocks are plain functions, so MillisecondsOf can time the same work by whichever it
 * is given. Judge gathers every verdict in one flag, which ExitStatus turns into the result of the
 * program.
 */
#include "measure.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"

namespace tilenook {
namespace {

// Once false it stays false, so one missed limit fails the whole run.
bool limitsHeld = true;

double SecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The system counts in units of 1024 bytes, the result in millions: 250000 kB gives 256.
    // `field` includes the colon, so that the number comes next.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
  }
  throw std::runtime_error("The system does not report " + field);
}

void Judge(std::string_view what, double value, std::string_view bound, double limit, bool holds) {
  fmt::print("{:<64}{:>8.2f}   {:<8} {:<5} {}\n", what, value, bound, limit, holds ? "ok" : "MISSED");
  limitsHeld &= holds;
}

}  // namespace

double WallClockSeconds() { return SecondsOn(CLOCK_MONOTONIC); }
double ProcessSeconds() { return SecondsOn(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

double UnqueuedSeconds() {
  const auto queuedSeconds = [] {
    // Opened once, so it stays with the thread that calls first; pread at offset 0 reads fresh
    // figures each time.
    static const int file = open("/proc/thread-self/schedstat", O_RDONLY);
    std::array<char, 96> text{};  // Nanoseconds running, then nanoseconds queued.
    if (pread(file, text.data(), text.size() - 1, 0) <= 0) return 0.0;
    return std::strtod(std::strchr(text.data(), ' '), nullptr) * 1e-9;
  };
  // The thread may lose its processor between the two readings.
  for (double queued = queuedSeconds();;) {
    const double now = WallClockSeconds();
    const double before = std::exchange(queued, queuedSeconds());
    // Equal readings on both sides of `now` show that no queueing was added in between; otherwise
    // it tries again. If the file cannot be read, both are 0 and plain wall time remains.
    if (before == queued) return now - queued;
  }
}

double MillisecondsOf(const Action& work, double (*clock)()) {
  const double start = clock();
  work();
  return (clock() - start) * 1000;
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  // Rounds down: of 800 values, the 99th percentile is at index 791. An empty list makes at()
  // throw.
  return values.at((values.size() - 1) * percent / 100);
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

void Report::AtMost(std::string_view what, double value, double limit) {
  Judge(what, value, "at most", limit, value <= limit);
}

void Report::AtLeast(std::string_view what, double value, double limit) {
  Judge(what, value, "at least", limit, value >= limit);
}

void Report::Detail(std::string_view what, double value) { fmt::print("  {:<62}{:>8.2f}\n", what, value); }

int Report::ExitStatus() { return limitsHeld && Log::ErrorCount() == 0 ? 0 : 1; }

}  // namespace tilenook
