/*
 * Fills the table of client kinds and finds one by name. An id is not a row's position: cust1 has
 * id 1 at position 0, and ids jump from 12 to 20 at cust13. A CharacterID therefore cannot be
 * passed to GetRow as a number.
 */
#include "services/tables/character_data.h"

#include "engine/core/strings.h"

namespace tilenook {

std::vector<Column> CharacterDataRow::Columns() {
  return {{"ID", &id}, {"Name", &name}, {"Patience", &patience}};
}

CharacterData::CharacterData() {
  // clang-format off
  Add("cust1", {"1", "Little Boy", "17"});
  Add("cust2", {"2", "Actor", "19"});
  Add("cust3", {"3", "Business Woman", "20"});
  Add("cust4", {"4", "Business Man", "21"});
  Add("cust5", {"5", "Grandma", "18"});
  Add("cust6", {"6", "Scientist", "18"});
  Add("cust7", {"7", "Little Girl", "17"});
  Add("cust8", {"8", "African American", "22"});
  Add("cust9", {"9", "Rich Woman", "23"});
  Add("cust10", {"10", "Rich Man", "24"});
  Add("cust11", {"11", "Korean", "25"});
  Add("cust12", {"12", "Sportsman", "20"});
  Add("cust13", {"20", "Attorney", "17"});
  Add("cust14", {"21", "Famous Model", "14"});
  Add("cust15", {"22", "Mayor", "15"});
  Add("cust16", {"23", "Novelist", "18"});
  Add("cust17", {"24", "Rich Prince", "19"});
  // clang-format on
}

// The space put before both texts makes the match begin at a word: "man" does not fit "Business
// Woman" and gives 4, for "Business Man". Only the row's name is lowered, so a capital in the
// argument finds nothing. An empty name gives None too.
CharacterID Utilities::GetCharacterIDbyName(std::string_view name) {
  for (const CharacterDataRow& row : CharacterData::Instance().Rows) {
    if ((" " + ToLower(row.name)).ends_with(" " + std::string(name))) return CharacterID{row.id};
  }
  return CharacterID::None;
}

}  // namespace tilenook
