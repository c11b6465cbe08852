/*
 * Has mkdtemp write a unique ending over the X's in `path`, and ignores errors when it removes the
 * folder.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tilenook {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "tilenook-test-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace tilenook
