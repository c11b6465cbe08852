#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tilenook {

// Bytes that stay where they are while anyone holds them: a string's, moved in, or a file's mapped into
// memory (Files::Map), of which only the pages that are read are ever brought in.
class SharedBytes {
 public:
  SharedBytes() = default;
  SharedBytes(std::string bytes);  // implicit: a string is bytes too
  SharedBytes(std::shared_ptr<const void> owner, std::string_view bytes)
      : owner(std::move(owner)), bytes(bytes) {}

  std::string_view View() const { return bytes; }

 private:
  std::shared_ptr<const void> owner;
  std::string_view bytes;
};

}  // namespace tilenook
