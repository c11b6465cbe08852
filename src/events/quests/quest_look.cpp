#include "events/quests/quest_look.h"

#include <fmt/format.h>

#include "engine/scene/templates.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/zuvaru_vuvoda.h"
#include "ui/kit/kit.h"

namespace tilenook::QuestLook {
namespace {

// By the number of pictures, from back to front.
const std::vector<std::vector<Vec2>> kArrangements{
    {{0, 0}},
    {{-52, 0}, {52, 0}},
    {{0, 76}, {-58, -4}, {58, -4}},
    {{-46, 82}, {46, 82}, {-60, -4}, {60, -4}},
};

Node& AddItem(Node& holder, std::string_view icon) {
  const std::string name = fmt::format("Booster {}", holder.ChildCount() + 1);
  return Kit::AddIcon(holder, name, {{}, {124, 124}}, icon).GetNode();
}

}  // namespace

void RegisterTemplates() {
  Templates::Register({
      {kPillowTemplate, BuildPillow},
      {ZuvaruVuvoda::kTemplate, ZuvaruVuvoda::Build},
      {DaruvezIdadidero::kTemplate, DaruvezIdadidero::Build},
  });
}

void BuildPillow(Node& node) {
  node.GetRect().SetSize({340, 340});
  Kit::AddPicture(node, "Booster Pillow", {{0, -95}, {340, 150}}, "AllScene/quest/pillow");
  Kit::AddGroup(node, "Boosters", {{0, -20}});
}

void LayOutRewards(Node& holder, const std::vector<QuestReward>& rewards) {
  for (const QuestReward& reward : rewards) {
    if (reward.kind == "moves") {
      Kit::AddLabel(AddItem(holder, "moves_icon"), "Count", {{26, -32}, {90, 64}}, Style::kOutlined)
          .Show(fmt::format("+{}", reward.count));
    } else {
      for (int i = 0; i < reward.count; ++i) AddItem(holder, reward.kind);
    }
  }
  const std::vector<Vec2>& places = kArrangements.at(holder.ChildCount() - 1);
  for (int i = 0; i < holder.ChildCount(); ++i) holder.Child(i).GetRect().SetAnchoredPosition(places[i]);
}

}  // namespace tilenook::QuestLook
