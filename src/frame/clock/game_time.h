#pragma once

#include "engine/platform/date_time.h"

// The game clock, for those who only read it. See TimeManager.
namespace tilenook::GameTime {

DateTime Now();
DateTime Server();

}  // namespace tilenook::GameTime
