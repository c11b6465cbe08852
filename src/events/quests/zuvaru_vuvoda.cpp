#include "events/quests/zuvaru_vuvoda.h"

#include <fmt/format.h>

#include "events/quests/quest_look.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kWidth = 480;
constexpr float kStepHeight = 430.8f;
constexpr float kRopeX = -190;
constexpr float kShelfX = 40;
constexpr float kTweenInDuration = 0.3f;
constexpr float kScrollDuration = 1;

Node& AddStep(Node& ladder, int step) {
  Node& container = Kit::AddGroup(ladder, fmt::format("Step {}", step),
                                  {{kShelfX, kStepHeight * static_cast<float>(step)}});
  const Place glass{{0, 20}, {310, 310}};
  Kit::AddPicture(container, "Shelf", {{0, -170}, {370, 70}}, "AllScene/quest/shelf");
  Kit::AddPicture(container, "Glass Back", glass, "AllScene/quest/glass_back");
  QuestLook::BuildPillow(container);
  QuestLook::LayOutRewards(container.Child("Boosters"), QuestRewards(QuestType::ZuvaruVuvoda, step));
  Kit::AddPicture(container, "Glass Front", glass, "AllScene/quest/glass_front");
  Kit::AddBadge(container, "Number", {0, -165}).Show(std::to_string(step));
  return container;
}

}  // namespace

void ZuvaruVuvoda::Build(Node& node) {
  node.GetRect().Stretch();
  auto& view = node.Add<ZuvaruVuvoda>();
  // Taller than any screen, so that the ladder needs no mask.
  const float height = 2000;
  Node& bar =
      Kit::AddSurface(node, "Bar", {{kWidth, 0}, {kWidth + 60, height}, Anchor::kRight}, Surface::Panel);
  bar.Require<Image>().tapTarget = false;
  view.zuvaruVuvodaGO = bar;
  Kit::AddSurface(bar, "Groove", {{kRopeX, 0}, {26, height}}, Surface::Pill).Require<Image>().tapTarget =
      false;

  view.ladder = Kit::AddGroup(bar, "Ladder", {});
  for (int step = 1; step <= QuestTotalSteps(QuestType::ZuvaruVuvoda); ++step) {
    view.boostersContainers.emplace_back(AddStep(*view.ladder, step));
  }
  Kit::AddPicture(bar, "Arrow", {{kRopeX + 52, 0}, {90, 80}}, "AllScene/quest/pointer");
  view.wheelGO = Kit::AddPicture(bar, "Wheel", {{kRopeX, 0}, {104, 104}}, "AllScene/quest/pulley").GetNode();
}

void ZuvaruVuvoda::ShowBar(int step) {
  SetPosition(static_cast<float>(step));
  for (int i = 0; i < std::ssize(boostersContainers); ++i) {
    for (const char* glass : {"Glass Back", "Glass Front"})
      boostersContainers[i]->Child(glass).SetActive(i >= step);
  }
  TweenAnchoredMoveX(*zuvaruVuvodaGO, -kWidth / 2, kTweenInDuration);
}

Tween ZuvaruVuvoda::MoveTo(int step) {
  return TweenNumber(*this, position, static_cast<float>(step), kScrollDuration,
                     [this](float passing) { SetPosition(passing); })
      .SetEase(Ease::InOutSine);
}

void ZuvaruVuvoda::SetPosition(float step) {
  position = step;
  ladder->GetRect().SetAnchoredPosition({0, -kStepHeight * step});
  wheelGO->SetLocalRotation(360 * step);
}

}  // namespace tilenook
