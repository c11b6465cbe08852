#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct ShopDataRow : IDataTableRow {
  std::string id;
  std::string name;
  float price = 0;
  std::string currency;  // "real", "money" or "point".
  std::vector<std::string> items;
  int restockCooldown = 0;
  int duration = 0;
  std::vector<std::string> requirement;
  bool showInShop = false;
  bool noAds = false;
  int sale = 0;
  int extraValue = 0;
  float value = 0;
  int purchasedLimit = 0;  // -1 for no limit.
  std::string category;
  std::string type;
  std::string referenceSprite;
  std::string cashbackFrom;
  std::string valueReference;
  std::string specialPrefab;
  std::vector<std::string> additionalInfo;
  std::string descriptionText;

 private:
  std::vector<Column> Columns() override;
};

// The shop offers. A row is found by its id; only the weekend event looks one up.
struct ShopData : DataTable<ShopData, ShopDataRow> {
  ShopData();
};

}  // namespace tilenook
