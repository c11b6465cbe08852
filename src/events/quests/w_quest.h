#pragma once

#include "events/quests/quest_rewards.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class QuestView;

// The pop-up that announces a weekday quest: how it works, beside its view.
class WQuest : public WindowBase {
 public:
  static constexpr const char* kMondayPath = "Decor/WZuvaruVuvoda";
  static constexpr const char* kWednesdayPath = "Decor/WDaruvezidadidero";

  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  void OnUpdate() override;
  QuestType Quest() const;

  Ref<QuestView> view;
};

}  // namespace tilenook
