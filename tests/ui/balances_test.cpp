/*
 * Checks that payments reach the balances and the save file, and that the counters on the screen
 * follow them. The fixture's constructor starts the game with 50 coins, 30 gems and 10 points, and
 * the expected figures follow from these. Tests that read a counter first bind one to the coins
 * manager.
 */
#include <limits>

#include "decor/prestige/prestige_manager.h"
#include "engine/scene/scene.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "support/game/game_test.h"
#include "ui/balances/currency_managers.h"
#include "ui/balances/global_panel_controller.h"
#include "ui/kit/label.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

class Balances : public GameTest {
 protected:
  Balances() { StartReturning(R"({"private": {"e": 50, "f": 30, "ed": 10}})"); }

  static CoinsManager& Coins() { return *Core::Instance().coinsManager; }
  static GlobalPanelController& BindCounter() {
    Node& counter = Templates::Instantiate("AllScene/Coins Panel", Core::Instance().overlayCanvas.Get());
    Coins().SetPanel(counter);
    return *Coins().panel;
  }
};

TEST_F(Balances, PaymentsAreGuardedTruncatedAndSavedAtOnce) {
  GemsManager& gems = *Core::Instance().gemsManager;
  EXPECT_FALSE(Coins().TrySubtract(51));
  EXPECT_FALSE(gems.TrySubtract(31, GemSpending::RefillLives));
  EXPECT_TRUE(gems.TrySubtract(30, GemSpending::RefillLives));
  // The gems are at 0 by now, and 1.9 adds 1, as the fraction is cut off.
  gems.Add(1.9);
  // Unlike TrySubtract, this takes what there is: 50 less 80 leaves 0.
  Coins().Subtract(80);
  // With 10 points the 11 are refused as a whole, and the 4 leave 6 and count as spent.
  for (const int amount : {11, 4}) {
    EventBus::TriggerEvent("sub_currency_points", EventBusData::PointsManagerSubstractData{.amount = amount});
  }

  const PrivateData saved = Saved().privateData;
  EXPECT_EQ(saved.totalCoins, 0);
  EXPECT_EQ(saved.totalGems, 1);
  EXPECT_EQ(saved.totalPoints, 6);
  EXPECT_EQ(saved.pointSpent, 4);

  const Core& core = Core::Instance();
  for (const GlobalPanelBase* balance :
       std::initializer_list<const GlobalPanelBase*>{core.coinsManager.Get(), core.gemsManager.Get(),
                                                     core.pointsManager.Get(), core.prestigeManager.Get()})
    EXPECT_EQ(balance->GetMaxValue(), std::numeric_limits<int>::max());
}

TEST_F(Balances, TheNumberRunsOnceTheIconsHaveArrived) {
  const GlobalPanelController& counter = BindCounter();
  Coins().Add(1000, true);
  Wait(0.7);
  // All three icons are in, yet the text still shows the old balance; the run to 1,050 ends within
  // the next 1.2 seconds.
  EXPECT_EQ(counter.objTweenedToThisWidget, 3);
  EXPECT_EQ(counter.text->GetText(), "50");
  Wait(1.2);
  EXPECT_EQ(counter.text->GetText(), "1,050");
}

TEST_F(Balances, ATemporaryCounterStandsInBehindAWindowAndThenLeaves) {
  GlobalPanelController& normal = BindCounter();
  Windows().ShowInfo({.message = "In the way"});
  // The balance goes from 50 to 70, stays there as 0.5 is cut to nothing, and drops to 60. Even
  // the change without effect brings up a temporary counter.
  for (const Action& change :
       std::vector<Action>{[] { Coins().Add(20, true); }, [] { Coins().Add(0.5, true); },
                           [] { Coins().TrySubtract(10, true); }}) {
    change();
    // A Ref turns false once its object is gone, which a plain reference could not show.
    const Ref temporary = Coins().panel;
    EXPECT_TRUE(temporary->isTemporaryWidget);
    Wait(4);
    EXPECT_FALSE(temporary);
    EXPECT_EQ(Coins().panel, &normal);
  }
  EXPECT_EQ(normal.text->GetText(), "60");
}

}  // namespace
}  // namespace tilenook
