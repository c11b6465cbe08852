#pragma once

namespace tilenook {

void PlayClickSound();

}  // namespace tilenook
