#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

// What follows a command's name. A getter throws when it is not what the command needs.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  // Everything, spaces included, without the double quotes around it.
  std::string Text() const;
  bool AreNumbers(int count) const;
  std::vector<double> Numbers(int count) const;
  double Seconds() const;
  // Removes a number that follows other words. A name that ends in a number therefore needs quotes.
  std::optional<double> TakeTrailingNumber();

 private:
  std::optional<std::vector<double>> AllNumbers() const;

  std::string text;
};

}  // namespace tilenook
