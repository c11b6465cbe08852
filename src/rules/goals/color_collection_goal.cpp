/*
 * Keeps an amount for each colour asked for and lowers it as destroyed chips reach their counters.
 * SetInfo fills colorTarget and subscribes to the destroy event. A matching chip is then sent to
 * the counter that GetCurrentCounters stored for its colour, and its arrival lowers the amount and
 * calls Control.
 */
#include "rules/goals/color_collection_goal.h"

#include "board/field/slot.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/chips/simple_chip.h"
#include "engine/core/strings.h"
#include "rules/goals/collection_flight.h"
#include "rules/goals/target_counter.h"

namespace tilenook {
namespace {

std::string AmountName(int index) { return "count_" + std::to_string(index); }

}  // namespace

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
  Project::onSlotContentPrepareToDestroy.Subscribe(
      *this, [this](const ISlotContent& content) { OnSlotContentPrepareToDestroy(content); });
  for (int i = 0; i < info["count"].Int(); ++i) {
    // With count 2, count_0 = 10 and count_1 = 15, the first two physical colours are translated
    // by the session's colorMask and get 10 and 15.
    colorTarget[session.colorMask.at(ItemColorUtils::physiscalColors.at(i))] = info[AmountName(i)].Int();
  }
}

void ColorCollectionGoal::OnSlotContentPrepareToDestroy(const ISlotContent& content) {
  const ItemColor color = content.GetColor();
  if (!SessionInfo::IsPlaying() || !content.Is<SimpleChip>() || Left(color) == 0) return;
  FlyToCounter(collectionEffect, content, Utils::Get(colorCounters, color), IfAlive([this, color] {
                 // The amount drops on arrival, so more chips can take off than are needed. With 1
                 // left and two chips in the air, the first arrival gives 0 and the second is held
                 // at 0.
                 colorTarget[color] = std::max(Left(color) - 1, 0);
                 Control();
               }));
}

// Clamping each colour keeps a negative amount from offsetting another in the total: 5 and -2
// leave 5, not 3.
int ColorCollectionGoal::Left(ItemColor color) const { return std::max(Utils::Get(colorTarget, color), 0); }

int ColorCollectionGoal::GetCurrentTargetLeft() const {
  int left = 0;
  for (const auto& [color, amount] : colorTarget) left += Left(color);
  return left;
}

int ColorCollectionGoal::GetAssess(const Slot& slot) const {
  return Left(slot.GetColor()) > 0 ? RewardOf(slot.GetCurrentContent()) : 0;
}

TargetCounterColor& ColorCollectionGoal::MakeColorCounter(ItemColor color) {
  auto& made = dynamic_cast<TargetCounterColor&>(MakeCounter());
  made.SetColor(color);
  return made;
}

ILevelGoal::Counters ColorCollectionGoal::GetCurrentCounters(SessionInfo& /*session*/) {
  Counters made;
  for (const auto& [color, amount] : colorTarget)
    made.push_back(colorCounters[color] = MakeColorCounter(color));
  return made;
}

ILevelGoal::Counters ColorCollectionGoal::GetPreviewCounters(const LevelDesign& design,
                                                             const LevelGoalInfo& info, PreviewType type) {
  Counters made;
  // The current preview shows the live amounts. Its counters stay out of colorCounters, so chips
  // do not fly to them.
  if (type == PreviewType::Current) {
    for (const auto& [color, amount] : colorTarget) ShowValue(*made.emplace_back(MakeColorCounter(color)));
    return made;
  }
  // The other previews take amounts from the level's info and colours from its design, without
  // using colorTarget.
  const std::vector<ItemColor> order = SessionInfo::ColorOrder(design);
  for (int i = 0; i < info["count"].Int(); ++i) {
    ShowPreview(*made.emplace_back(MakeColorCounter(order.at(i))), type, info[AmountName(i)].Int());
  }
  return made;
}

void ColorCollectionGoal::ShowValue(TargetCounter& shown) {
  if (const auto* colored = dynamic_cast<TargetCounterColor*>(&shown))
    shown.ShowLeft(Left(colored->GetColor()));
}

void ColorCollectionGoal::Serialize(XmlWriter::Element element) const {
  std::string amounts;
  for (const auto& [color, amount] : colorTarget)
    amounts += (amounts.empty() ? "" : ",") + std::to_string(amount);
  element.Set("count", amounts);
}

void ColorCollectionGoal::Deserialize(XmlElement element, LevelGoalInfo& info) const {
  const std::vector<std::string> amounts = Split(element.String("count"), ",");
  // A place in the list becomes the index: "10,15" is read back as count_0 = 10, count_1 = 15 and
  // count = 2, the form that SetInfo reads.
  for (int i = 0; i < tilenook::Count(amounts); ++i) info[AmountName(i)].SetInt(ParseInt(amounts[i]).value());
  info["count"].SetInt(tilenook::Count(amounts));
}

}  // namespace tilenook
