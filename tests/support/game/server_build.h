#pragma once

#include <string>

namespace tilenook {

// Fills a folder with the built data folder, changed so that the game fetches its packages from that server.
void MakeServerBuild(const std::string& folder, const std::string& serverUrl);

}  // namespace tilenook
