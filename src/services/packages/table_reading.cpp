#include "services/packages/table_reading.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

void ReadTable(std::string_view name, std::string_view text, const TableReader& read) {
  try {
    if (!text.empty()) read(text);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The table {} is skipped: {}", name, error.what()));
  }
}

}  // namespace

void ReadShippedTable(std::string_view resourcePath, const TableReader& read) {
  ReadTable(resourcePath, Resources::FindText(resourcePath).value_or(""), read);
}

void ReadPackageTable(const PackageRef& package, std::string_view assetName, const TableReader& read) {
  if (const std::string* text = package ? package->FindText(assetName) : nullptr)
    ReadTable(assetName, *text, read);
}

void ReadStoredTable(const StoredPackage& stored, std::string assetName, TableReader read,
                     Action onComplete) {
  stored.Load([assetName = std::move(assetName), read = std::move(read),
               onComplete = std::move(onComplete)](const PackageRef& package) {
    ReadPackageTable(package, assetName, read);
    Invoke(onComplete);
  });
}

void RequireRange(std::string_view column, int value, int lowest, int highest) {
  if (value < lowest || value > highest) {
    throw std::out_of_range(fmt::format("{} is {}, outside {} to {}", column, value, lowest, highest));
  }
}

}  // namespace tilenook
