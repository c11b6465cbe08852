/*
 * Carries one booster from its selection to its end. Run checks the stock and starts a routine
 * that puts the booster on the field, shows its message page, lets its own logic play and then
 * charges for it. Afterwards the session's selection is cleared and the field page returns.
 */
#include "rules/boosters/booster_assistant.h"

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/level/level_data.h"
#include "board/scene/ui_assistant.h"
#include "board/session/session_info.h"
#include "frame/core.h"
#include "progression/amulets_manager.h"
#include "rules/boosters/booster_ui.h"
#include "rules/boosters/i_booster.h"
#include "rules/hud/item_counter.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

AmuletsManager& Stock() { return *Core::Instance().amuletsManager; }

void Spend(AmuletID item) {
  // The stock has to drop before RefreshAll, since the booster buttons read the owned count again
  // when they are told to refresh.
  ++SessionInfo::current->rule->moveDate;
  Stock().DecreaseCurrentAmuletOwned(item);
  ItemCounter::RefreshAll();
  LevelData::AddLevelSpendingData(LevelSpendingType::Booster, 1);
}

}  // namespace

std::vector<std::string> BoosterAssistant::RequriedLocalizationKeys() {
  std::vector<std::string> keys;
  for (const IBooster* booster : Content::GetPrefabList<IBooster>()) {
    for (std::string& key : booster->RequriedLocalizationKeys()) keys.push_back(std::move(key));
  }
  return keys;
}

RoutineHandle BoosterAssistant::Run(const IBooster& prefab) {
  // With none owned, the caller gets an empty handle and nothing is created.
  if (Stock().GetCurrentAmuletOwned(prefab.itemID) < 1) return {};
  return StartRoutine(Running(Content::Emit(&prefab)));
}

Routine BoosterAssistant::Running(Ref<IBooster> booster) {
  logicIsPlaying = false;
  currentLogic = booster;
  FieldAssistant::Adopt(booster->GetNode());

  BoosterUI::main->SetMessage(Stock().GetUsageInfo(booster->itemID));
  ++SessionInfo::current->rule->matchDate;  // so that the newest contents can be hit too
  co_await BoosterUI::main->Show();
  co_await booster->Logic();

  boosterMode.reset();
  const auto* aimed = booster->As<IMultipleUseBooster>();
  // Charged only after the logic has ended, so that a cancelled booster costs nothing. A booster
  // that takes no aim cannot be cancelled and is charged each time.
  if (!aimed || !aimed->IsCanceled()) Spend(booster->itemID);
  co_await BoosterUI::main->Hide();

  booster->Kill();
  currentLogic = nullptr;
  SessionInfo::current->mBooster = nullptr;
  SessionInfo::current->boosterSelected = false;
  BoosterUI::main->ResetCancelBtn();
  logicIsPlaying = false;
  UIAssistant::main->ShowPage("Field");
}

void BoosterAssistant::Cancel() const {
  auto* aimed = currentLogic.As<IMultipleUseBooster>();
  // Once logicIsPlaying is set, the booster is past the point of return and the request is
  // ignored.
  if (aimed && !logicIsPlaying) aimed->Cancel();
}

}  // namespace tilenook
