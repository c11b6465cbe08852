#pragma once

#include <vector>

namespace tilenook {

struct PrivateData;

// One prize of the login calendar.
struct LoginDay {
  enum class State { Claimed, Today, Later };

  int row = 0;  // of the login-bonus table
  int day = 0;
  State state = State::Later;
};

// The seven prizes of the page that holds the next one. Past the table's end its last page repeats, with
// later days.
std::vector<LoginDay> LoginCalendarPage(const PrivateData& record);

}  // namespace tilenook
