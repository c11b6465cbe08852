#include "board/field/slot_generator.h"

#include <fmt/format.h>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/scene/session_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/drawable.h"

namespace tilenook {
namespace {

const Vec2 kEntryOffset{0, 1};
constexpr float kFrameMargin = 0.08f;  // between the edge of a cell and the rim of the board
constexpr float kFar = 100;

// Cuts off what is still above the board, so that a new chip slides out from under the rim.
class Entrance final : public DrawModifier {
 public:
  explicit Entrance(float cellHeight) : cellHeight(cellHeight) {}

  void Modify(DrawState& state) override {
    state.ClipTo({{-kFar, -kFar}, {kFar, cellHeight + Project::main->slot_offset / 2 + kFrameMargin}});
  }

 private:
  void OnLateUpdate() override {
    if (GetNode().Position().y <= cellHeight + kFrameMargin) Remove();
  }

  float cellHeight;
};

// Those with a probability come first.
std::vector<IChip*> GeneratedChips() {
  std::vector<IChip*> prefabs = Content::GetPrefabList<IChip>(
      [](IChip& chip) { return chip.Is<IGeneratedWithProbability>() || chip.Is<IGeneratedWithCondition>(); });
  std::ranges::stable_partition(prefabs, [](IChip* chip) { return chip->Is<IGeneratedWithProbability>(); });
  return prefabs;
}

}  // namespace

IChip* SlotGenerator::MainChip() {
  static IChip* mainChip = nullptr;
  if (!mainChip)
    mainChip = Content::GetPrefab<IChip>([](IChip& chip) { return chip.Is<IDefaultSlotContent>(); });
  if (!mainChip) Log::Error("A main chip is not found! Use IDefault interface to declare a main chip.");
  return mainChip;
}

bool SlotGenerator::Offer::CanItBeGenerated() const {
  const auto* conditional = prefab->As<IGeneratedWithCondition>();
  if (conditional && !enabled) return false;
  if (prefab->Is<IGeneratedWithProbability>() &&
      (probability == 0 || probability <= Random::Game().Value())) {
    return false;
  }
  return !conditional || conditional->GenerationCondition();
}

void SlotGenerator::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
  for (const IChip* prefab : GeneratedChips()) {
    Offer& offer = offers.emplace_back(Offer{.prefab = prefab,
                                             .probabilityKey = "probability_" + prefab->Name(),
                                             .conditionKey = "condition_" + prefab->Name()});
    offer.probability = Clamp01(info[offer.probabilityKey].value);
    offer.enabled = info[offer.conditionKey].Bool();
    offer.savedProbability = fmt::format("{:.2f}", offer.probability);
  }
  for (const std::string& number : Split(info["charge"].text, ";")) {
    if (const auto color = ParseInt(number)) charge.push_back(static_cast<ItemColor>(*color));
  }
  // Looking for the main chip among every template is dear, so it is done once as the board is set up,
  // rather than in the busy frame of the first refill.
  MainChip();
  StartRoutine(Generate());
}

bool SlotGenerator::IsRefilling() const { return slot && !slot->chip && !slot->block; }

bool SlotGenerator::CanGenerate() const {
  return !slot->chip && slot->IsPassable() && SessionInfo::Mode() == PlayingMode::Gravity &&
         !gravityLockers.Any() && SessionAssistant::main->IsEnabled() && !IsKilled();
}

Routine SlotGenerator::Generate() {
  while (true) {
    co_await WaitSeconds(delay);
    if (CanGenerate()) CreateChip();
  }
}

void SlotGenerator::CreateChip() {
  const IChip* prefab = MainChip();
  ItemColor color = ItemColor::Unknown;
  if (!charge.empty()) {
    color = charge.front();
    charge.pop_front();
  } else if (const auto offer = std::ranges::find_if(offers, &Offer::CanItBeGenerated);
             offer != offers.end()) {
    prefab = offer->prefab;
  }
  if (!prefab) return;

  ISlotContent& chip = FieldAssistant::CreateNewContent(*prefab, *slot, kEntryOffset, color);
  // A plain chip draws a colour of its own when it is set up, which must not replace the charge.
  if (color != ItemColor::Unknown) Repaint(chip, color);
  chip.GetNode().Add<Entrance>(slot->GetNode().Position().y);
}

void SlotGenerator::Serialize(XmlWriter::Element element) const {
  for (const Offer& offer : offers) {
    if (!offer.prefab->Is<IGeneratedWithProbability>()) continue;
    element.Append(offer.probabilityKey).Set("value", offer.savedProbability);
  }
  for (const Offer& offer : offers) {
    if (!offer.prefab->Is<IGeneratedWithCondition>()) continue;
    element.Append(offer.conditionKey).Set("value", offer.enabled ? 1 : 0);
  }
  std::vector<std::string> colors;
  for (const ItemColor color : charge) colors.push_back(std::to_string(static_cast<int>(color)));
  element.Append("charge").SetText(Join(colors, ";"));
}

void SlotGenerator::Deserialize(XmlElement element, SlotContent& info) const {
  for (const XmlElement child : element.Children()) {
    if (child.Has("value")) info[child.Name()].value = child.Float("value");
  }
  info["charge"].text = element.Child("charge").Text();
}

}  // namespace tilenook
