/*
 * Opens a library at run time and looks up its functions, noting the first failure, so that one
 * IsWhole call after all the look-ups can answer for the lot.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace tilenook {

SharedLibrary::SharedLibrary(std::string file)
    : file(std::move(file)), handle(dlopen(this->file.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle) missing = dlerror();
}

void* SharedLibrary::Symbol(const char* name) {
  void* symbol = handle ? dlsym(handle, name) : nullptr;
  // Without a handle, `missing` already holds the loader's own message.
  if (handle && !symbol && missing.empty()) missing = name;
  return symbol;
}

bool SharedLibrary::IsWhole() const {
  if (missing.empty()) return true;
  Log::Error(fmt::format("{} cannot be used: {} is missing", file, missing));
  return false;
}

}  // namespace tilenook
