#pragma once

#include <memory>
#include <string>

namespace tilenook {

// A system library that is loaded only when something first needs it. Each one that is loaded with the
// program costs every start its loading, and lengthens the symbol look-ups of all that is loaded after it,
// the graphics driver among them. Its symbols stay out of the global scope, and it stays loaded until the
// end.
class SharedLibrary {
 public:
  explicit SharedLibrary(std::string file);

  // Leaves the function null when the library or the function is missing.
  template <typename Function>
  void Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(Symbol(name));
  }

  // Whether the library and every function asked for were found. Logs an error when not.
  bool IsWhole() const;

 private:
  void* Symbol(const char* name);

  std::string file;
  void* handle;
  std::string missing;  // what was not found, for the log
};

// A table of a library's functions, which `find` fills when it is first asked for. Null when any is missing.
template <typename Table>
const Table* FunctionsOf(const char* file, void (*find)(SharedLibrary&, Table&)) {
  static const std::unique_ptr<Table> table = [&]() -> std::unique_ptr<Table> {
    SharedLibrary library(file);
    auto functions = std::make_unique<Table>();
    find(library, *functions);
    return library.IsWhole() ? std::move(functions) : nullptr;
  }();
  return table.get();
}

}  // namespace tilenook
