#pragma once

#include "ui/level/level_page.h"

namespace tilenook {

// How far the weekday quests have come; 0 for one that is not running.
struct QuestStakes {
  int daruvezIdadideroStep = 0;
  int daruvezIdadideroTotal = 0;
  int zuvaruVuvodaStep = 0;
};

// The page "ProgressLoseInfo": what losing the level would cost in the weekday quest.
class WProgressLoseInfo : public LevelPage {
 public:
  void Build(Node& root) override;

  QuestStakes stakes;  // set them before the page shows

 private:
  void OnEnable() override { UpdateView(); }
  void OnUpdate() override { PressOnBackKey("continue"); }
  void Press(std::string_view button) override;
  void UpdateView();

  Ref<Node> daruvezIdadideroProgressContainer;
  Ref<Node> zuvaruVuvodaProgressContainer;
};

}  // namespace tilenook
