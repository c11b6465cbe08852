#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/profile/user.h"

namespace tilenook {

// Named numbers about the lives of the board's own profile.
namespace Reference {

// 0 for an unknown name, and while there is no profile.
int Get(std::string_view key);
// Sorted.
std::vector<std::string> Keys();

}  // namespace Reference

// A comparison kept as data, between constants, item counts and references.
struct Comparer {
  enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };

  struct Value {
    enum class Source { Constant, Item, Reference };

    int Get() const;

    Source source = Source::Constant;
    int value = 1;
    ItemID compareItemID = ItemID::coin;
    std::string reference;
  };

  bool GetResult() const;

  Value valueA;
  ComparisonOperator comparionOperator = ComparisonOperator::Less;
  Value valueB;
};

}  // namespace tilenook
