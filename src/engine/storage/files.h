#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes. Nothing here throws.
namespace tilenook::Files {

bool Exists(const std::string& path);

// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

// The one way to write: whenever the process or the machine dies, the old file or the new one is left,
// whole. Creates missing folders. A failure is logged as an error, keeps the old file and gives false.
bool WriteAtomically(const std::string& path, std::string_view bytes);

// True when the file is gone afterwards.
bool Delete(const std::string& path);

// Renames a damaged file to the first free name of "<path>.damaged", "<path>.damaged2" and so on.
// Gives the new path, or nothing when the file could not be moved.
std::optional<std::string> SetAside(const std::string& path);

}  // namespace tilenook::Files
