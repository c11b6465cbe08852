/*
 * Builds the pieces that the quest screens share: the cushion, the reward pictures on it, the
 * shine, and the quest's name and help text. RegisterTemplates ties the builders to their template
 * paths, so it has to run before one of those paths is instantiated. LayOutRewards fills the empty
 * "Boosters" child that BuildPillow leaves, so the cushion comes first.
 */
#include "events/quests/quest_look.h"

#include <fmt/format.h>

#include "engine/scene/templates.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/w_quest.h"
#include "events/quests/zuvaru_vuvoda.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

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
      WindowTemplate<WQuest>(WQuest::kMondayPath),
      WindowTemplate<WQuest>(WQuest::kWednesdayPath),
  });
}

Phrase Name(QuestType quest) {
  if (quest == QuestType::ZuvaruVuvoda) return {"rozudov_erur", "Rozudov Erur"};
  return {"voruze_rivo", "Voruze Rivo"};
}

std::string HelpText(QuestType quest) {
  if (quest == QuestType::ZuvaruVuvoda) return Utilities::GetTranslationText("rozudov_erur_help");
  // CurrentStep is also 0 while the quest is locked or not available, so those players read the
  // same text as one without a win.
  return Utilities::GetTranslationText(QuestManagerV2::CurrentStep(quest) == 0 ? "voruzerivo_help"
                                                                               : "voruze_rivo_help_2");
}

void AddShine(Node& node) {
  // Made the first sibling so that the rays are drawn behind what the node already holds.
  Kit::AddRays(node, "Shine", {.size = {560, 560}}).SetAsFirstSibling();
  Kit::AddTwinkle(node, 3.2f);
}

void BuildPillow(Node& node) {
  node.GetRect().SetSize({340, 340});
  Kit::AddPicture(node, "Booster Pillow", {{0, -95}, {340, 150}}, "AllScene/quest/cushions/pillow");
  Kit::AddGroup(node, "Boosters", {{0, -20}});
}

void LayOutRewards(Node& holder, const std::vector<QuestReward>& rewards) {
  for (const QuestReward& reward : rewards) {
    if (reward.kind == "moves") {
      Kit::AddLabel(AddItem(holder, "moves_icon"), "Count", {{26, -32}, {90, 64}}, Style::kOutlined)
          .Show("+" + Utilities::AddCommas(reward.count));
    } else {
      // A bomb count of 2 gives two pictures, while moves take one picture whatever their count.
      for (int i = 0; i < reward.count; ++i) AddItem(holder, reward.kind);
    }
  }
  // The holder must start empty, because all its children are counted and placed. One to four
  // pictures have an arrangement; with none or five, at() would throw. Monday's step 10 has 2
  // bombs, 1 drill and 1 moves picture, so 4 picks the last row.
  const std::vector<Vec2>& places = kArrangements.at(holder.ChildCount() - 1);
  for (int i = 0; i < holder.ChildCount(); ++i) holder.Child(i).GetRect().SetAnchoredPosition(places[i]);
}

}  // namespace tilenook::QuestLook
