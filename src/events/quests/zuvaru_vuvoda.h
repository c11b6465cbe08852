#pragma once

#include <vector>

#include "events/quests/quest_view.h"

namespace tilenook {

class CanvasGroup;
class ScrollView;

// The Monday quest's ladder: each step's rewards lie under a glass until the step is reached, and a pulley
// with an arrow marks where the player stands.
class ZuvaruVuvoda final : public QuestView {
 public:
  static constexpr const char* kTemplate = "DecorScene/quest/ZuvaruVuvoda Container";

  ZuvaruVuvoda() : QuestView(QuestType::ZuvaruVuvoda) {}
  static void Build(Node& node);

  // Slides in, standing at a step. Without its title it lets taps through.
  void ShowBar(int step, bool animateScroll = false, bool showTitle = false);
  // Rolls the pulley to another step, and scrolls along with it.
  Tween MoveTo(int step);

  void OnButtonClick(std::string_view button) override;

  std::vector<Ref<Node>> boostersContainers;  // each has "Boosters", "Glass Back" and "Glass Front"

 private:
  void AddLadder();
  void AddPanels();
  void ShowTitle(int step);
  void ScrollToPosition(int targetStep, bool useAnimation);
  void SetArrowAndWheelPos(float step);
  Routine ShowTopOfLadder();
  void CheatTo(bool top);
  Tween TweenOut() override;

  Ref<Node> zuvaruVuvodaGO;
  Ref<ScrollView> scrollRect;
  Ref<Node> arrowGO;
  Ref<Node> wheelGO;
  Ref<Node> topContainerRT;
  Ref<Node> BottomContainer;
  Ref<CanvasGroup> seasonalBubbleContainerRT;
  float position = 0;  // of the pulley, in steps
};

}  // namespace tilenook
