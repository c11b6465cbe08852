#pragma once

#include <vector>

#include "events/quests/quest_view.h"

namespace tilenook {

class Animator;

// The Wednesday quest's cookie jar, in the lower right corner. Each step is a layer of cookies.
class DaruvezIdadidero final : public QuestView {
 public:
  static constexpr const char* kTemplate = "DecorScene/quest/DaruvezIdadidero Container Backup";

  DaruvezIdadidero() : QuestView(QuestType::DaruvezIdadidero) {}
  static void Build(Node& node);
  // Opens the pre-level window with the bare jar beside it.
  static void ShowCustomHeadStartBooster();

  // Slides up, filled to a step. The title panel lists what each step gives.
  void ShowJar(int step, bool showTitle = false);
  void ShowProgress(int step);
  void SetOpen(bool open);
  // Pops a layer of cookies in; the lowest is 0.
  void AddBlock(int index);

  void OnButtonClick(std::string_view button) override;

  bool showJarDone = false;
  Ref<Node> daruvezIdadideroGO;  // has the empty child "Boosters" over its mouth
  std::vector<Ref<Node>> lines;  // the layers, under `cookiesParent`
  Ref<Node> cookiesParent;
  Ref<Label> progressText;

 private:
  void AddJar();
  void AddTitlePanel();
  void InitCustomTooltip();
  Routine TweenCustomTooltip();
  std::string CountdownText(const std::string& timeLeft) const override;
  Tween TweenOut() override;

  Ref<Animator> lid;
  Ref<Node> titleContainerGO;
  Ref<Node> customTooltip;
  RoutineHandle tooltipRoutine;
};

}  // namespace tilenook
