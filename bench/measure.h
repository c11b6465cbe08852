#pragma once

#include <string_view>
#include <vector>

#include "engine/core/action.h"

namespace tilenook {

// Each clock counts seconds.
double WallClockSeconds();
// The processor time of all threads.
double ProcessSeconds();
// This thread's processor time, which leaves out waiting for a software renderer's threads.
double ThreadSeconds();
// Wall time, less what the main thread has spent queueing for a processor. Waiting for the disk counts.
double UnqueuedSeconds();
double MillisecondsOf(const Action& work, double (*clock)());

double Percentile(std::vector<double> values, int percent);

double ResidentMegabytes();
// Of the whole process so far, minor and major.
double PageFaults();
double PeakResidentMegabytes();

// Prints figures beside their limits.
namespace Report {

void AtMost(std::string_view what, double value, double limit);
void AtLeast(std::string_view what, double value, double limit);
void Detail(std::string_view what, double value);
// Zero when every limit held and the game logged no error.
int ExitStatus();

}  // namespace Report
}  // namespace tilenook
