#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tilenook {

// Only declared here, which is all that a header may ask for. Sources include json_io.h.
using Json = nlohmann::ordered_json;

}  // namespace tilenook
