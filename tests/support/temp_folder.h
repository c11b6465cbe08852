#pragma once

#include <string>

namespace tilenook {

// A new, empty folder that is removed again with all that it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace tilenook
