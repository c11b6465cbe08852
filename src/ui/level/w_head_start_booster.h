#pragma once

#include <optional>

#include "events/quests/quest_rewards.h"
#include "ui/level/head_start_picker.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class QuestView;
class TestingController;

// The window before a level: its name, the head-start boosters, and Play.
class WHeadStartBooster : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowOpen() override;
  void OnWindowReactivated() override { ShowBoosterShop(); }
  void OnWindowClosed() override;

  // Slides the weekend shop in beside the window, unless the window is leaving.
  void ShowBoosterShop();
  // Makes room for a weekday quest's view, which slides in once the window is open.
  void HostQuest(QuestType quest, bool showTitle = true);
  void UpdateView() { picker->UpdateView(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void AddTestingController();
  void IntroduceMovesCollector();
  void Play();
  void Close();
  void CloseWithQuest(Action onClosed = {});

  Ref<Node> frame;
  Ref<HeadStartPicker> picker;
  Ref<TestingController> testingController;
  std::optional<QuestType> hostedQuest;
  bool showsQuestTitle = true;
  Ref<QuestView> questView;
  bool blockClick = false;  // each window answers one press
};

}  // namespace tilenook
