/*
 * Turns the saved login record into one page of prizes, without changing the record.
 */
#include "events/bonus/login_calendar.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "frame/save/private_data.h"
#include "services/tables/login_bonus_data.h"

namespace tilenook {
namespace {

constexpr int kDaysPerPage = 7;
constexpr int kDaysBetweenLatePrizes = 5;

}  // namespace

std::vector<LoginDay> LoginCalendarPage(const PrivateData& record) {
  const auto& rows = LoginBonusData::Instance().Rows;
  const int lastRow = Count(rows) - 1;
  const int today = record.totalLoginDays;
  const int claimed = record.lastDayLoginBonusClaimed;
  // After the last row it goes back to the start of the last page: with 28 rows, 27 / 7 * 7 = 21.
  const int nextRow = record.lastIndexLoginBonusClaimed < lastRow ? record.lastIndexLoginBonusClaimed + 1
                                                                  : lastRow / kDaysPerPage * kDaysPerPage;
  // Puts the next prize five days after the last claim: claimed on day 28, with a next row of day
  // 22, gives a shift of 11 and day 33.
  const int shift = today > rows.back().day ? claimed + kDaysBetweenLatePrizes - rows.at(nextRow).day : 0;

  std::vector<LoginDay> page;
  const int firstRow = nextRow / kDaysPerPage * kDaysPerPage;
  for (int row = firstRow; row < firstRow + kDaysPerPage; ++row) {
    using enum LoginDay::State;
    const int day = rows.at(row).day + shift;
    // Claimed is tested first, so a prize taken today no longer counts as Today.
    page.push_back({row, day, day <= claimed ? Claimed : day == today ? Today : Later});
  }
  return page;
}

}  // namespace tilenook
