#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tilenook {

// A new, empty folder, which the caller removes.
inline std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "tilenook-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
  return path;
}

}  // namespace tilenook
