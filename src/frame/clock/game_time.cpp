/*
 * Forwards both readings to the timeManager of Core, which must exist before either is called.
 */
#include "frame/clock/game_time.h"

#include "frame/clock/time_manager.h"
#include "frame/core.h"

namespace tilenook::GameTime {

DateTime Now() { return Core::Instance().timeManager->GetCurrentTime(); }

DateTime Server() { return Core::Instance().timeManager->ServerTime(); }

}  // namespace tilenook::GameTime
