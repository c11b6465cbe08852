#pragma once

#include <string>

namespace tilenook {

// Fills a folder with links to the built data folder's entries. Files::WriteAtomically replaces a link.
void LinkDataFolder(const std::string& folder);

// Fills a folder with the built data folder, changed so that the game fetches its packages from that server.
void MakeServerBuild(const std::string& folder, const std::string& serverUrl);

}  // namespace tilenook
