/*
 * Fills the content registry with the two match rules, the bomb bonus and the score effect, each
 * as a name paired with a function that builds its node. The builders hold the tuning: which
 * shapes make which power-up, what two power-ups do together, and which banners go with them. Both
 * rules draw on the same table of pairs and the same shuffle banner. RegisterRuleTemplates is the
 * way in, and also calls on the goal and booster templates.
 */
#include "rules/rule_templates.h"

#include "board/field/content_sound.h"
#include "board/kit/content.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "rules/bombs_bonus.h"
#include "rules/boosters/booster_templates.h"
#include "rules/goals/goal_templates.h"
#include "rules/score/score_effect.h"
#include "rules/swap/match_three_swap_rule.h"
#include "rules/tap/match_click_rule.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// The coin's sparkles are sorted one below this, at 998, so they appear behind it.
constexpr int kCoinSortingOrder = 999;
constexpr float kCoinWidth = 0.6f;

// Shared by both rules because CheckForMoves plays "Shuffle" whichever rule is running, and
// Feedback::Play shows nothing for a name that the rule does not list.
const ScoreBonus kShuffleBanner{
    .name = "Shuffle", .clip = "Sounds/SFX/chip_shuffle", .text = "banner_shuffle"};

using Names = std::vector<std::string>;
const Names kBatteries{"BatteryBomb", "ColoredNodeBomb", "NodeGrayBomb"};
const Names kBombs{"Bomb"};
const Names kRockets{"HorizontalRocket", "VerticalRocket", "ColorHorizontalRocket", "ColorVerticalRocket"};

// Every pair of power-ups, the strongest first: of a longer chain, the first pair found counts.
std::vector<BombMix> PowerUpPairs() {
  std::vector<BombMix> pairs;
  // Adds every combination of the two lists. The six calls below give 9, 3, 12, 1, 4 and 16
  // entries, 45 in all; a pair of different kinds is listed in one order only, the stronger kind
  // first.
  const auto pairUp = [&pairs](const Names& firsts, const Names& seconds, const char* mix) {
    for (const std::string& first : firsts) {
      for (const std::string& second : seconds) pairs.push_back({first, second, mix});
    }
  };
  // The order of these calls is the order of strength, so a new kind of power-up has to be placed
  // by rank and not simply added at the end.
  pairUp(kBatteries, kBatteries, "NodeExplosionMix");
  pairUp(kBatteries, kBombs, "IMixableChipMix");
  pairUp(kBatteries, kRockets, "IMixableChipMix");
  pairUp(kBombs, kBombs, "BigExplosionMix");
  pairUp(kBombs, kRockets, "CrossBigExplosionMix");
  pairUp(kRockets, kRockets, "CrossExplosionMix");
  return pairs;
}

void BuildTapRule(Node& node) {
  auto& rule = node.Add<MatchClickRule>();
  rule.sign = "rule_tap";
  // The minimums run from the largest down, and a group of nine meets all three. A group of eight
  // reaches the bomb's 7 but not the battery's 9, and a group of four reaches none. The rocket
  // entry names two templates, one for each direction.
  rule.combinations = {
      {.bomb = "BatteryBomb", .minCount = 9, .minVCount = 0, .minHCount = 0, .helper = "red_battery"},
      {.bomb = "Bomb", .minCount = 7, .minVCount = 0, .minHCount = 0, .helper = "red_bomb"},
      {.bomb = "HorizontalRocket",
       .minCount = 5,
       .minVCount = 0,
       .minHCount = 0,
       .helper = "red_rocket",
       .randomBetween = true,
       .bombToRandom = "VerticalRocket"},
  };
  rule.bombMixes = PowerUpPairs();
  // The names are the keys that Feedback::Play searches for, so renaming one here without its
  // callers silences that banner.
  rule.scoreBonus = {{.name = "RocketMix", .clip = "Sounds/SFX/banner_1", .text = "banner_great"},
                     {.name = "BombMix", .clip = "Sounds/SFX/banner_2", .text = "banner_smashing"},
                     {.name = "BatteryMix", .clip = "Sounds/SFX/banner_3", .text = "banner_dazzling"},
                     kShuffleBanner};
}

void BuildSwapRule(Node& node) {
  using enum MatchThreeSwapRule::Combination::Type;
  node.Add<ContentSound>(
      ContentSound::Map{{"SwapBegin", "Sounds/SFX/chip_swap"}, {"SwapFailed", "Sounds/SFX/chip_refused"}});
  auto& rule = node.Add<MatchThreeSwapRule>();
  rule.sign = "rule_swap";
  rule.hint_delay = 6;
  // A line of five that also crosses another, or touches a square, has seven chips or more.
  rule.combinations = {{"BatteryBomb", Any, 7},
                       {"Bomb", Cross, 5},
                       {"Bomb", Square, 5},
                       {"BatteryBomb", Lined, 5},
                       {"ColorVerticalRocket", Horizontal, 4},
                       {"ColorHorizontalRocket", Any, 4}};
  rule.bombMixes = PowerUpPairs();
  // Only the swap rule lets a battery mix with an ordinary chip. The pair comes after all pairs of
  // power-ups, so in a chain that holds both, two power-ups take precedence.
  rule.bombMixes.push_back({"BatteryBomb", "SimpleChip", "IMixableChipMix"});
  rule.scoreBonus = {{.name = "Mix", .clip = "Sounds/SFX/banner_1", .text = "banner_great"},
                     {.name = "Multimatch", .clip = "Sounds/SFX/banner_2", .text = "banner_smashing"},
                     {.name = "Megamatch", .clip = "Sounds/SFX/banner_3", .text = "banner_dazzling"},
                     kShuffleBanner};
}

void BuildBombBonus(Node& node) {
  auto& bonus = node.Add<BombsBonus>();
  bonus.bombTypes = {"HorizontalRocket", "VerticalRocket", "Bomb"};
  bonus.nodeEffect = "CollectionEffect";
}

void BuildCoinParticle(Node& node) {
  auto& coin = node.Add<SpriteRenderer>();
  // Must be set before the scale is worked out, as that reads the sprite's size.
  coin.sprite = Kit::IconSprite("money");
  coin.SetSorting("UI", kCoinSortingOrder);
  // Gives the coin the same width whatever the size of its picture. With 100 pixels to the unit
  // and a picture 120 wide, the scale is 0.6 * 100 / 120 = 0.5.
  node.SetLocalScale(kCoinWidth * kPixelsPerUnit / coin.sprite->size.x);
  // World space lets sparkles already emitted stay where they are while the coin moves on, which
  // leaves a trail.
  node.Add<ParticleSystem>(ParticleSpec{.sprites = {"AllScene/AllScene/sparkle"},
                                        .colors = {Palette::kGold},
                                        .ratePerUnit = 2.5f,
                                        .duration = 1,
                                        .lifetime = {0.25f, 0.5f},
                                        .speed = {0.2f, 1},
                                        .size = {0.2f, 0.4f},
                                        .worldSpace = true})
      .SetSorting("UI", kCoinSortingOrder - 1);
}

}  // namespace

void RegisterRuleTemplates() {
  // The order matters: the first of a kind stands in for an unknown name, so among the rules that
  // is MatchClickRule.
  Content::Register({
      {"MatchClickRule", BuildTapRule},
      {"MatchThreeSwapRule", BuildSwapRule},
      {"BombBonus", BuildBombBonus},
      {"ScoreEffect", ScoreEffect::Build, Content::kSparesForEveryCell},
  });
  RegisterGoalTemplates();
  RegisterBoosterTemplates();
  // Registered under the constant that BombsBonus itself declares, so the two sides cannot drift
  // apart in spelling.
  Templates::Register(Template{BombsBonus::kCoinTemplate, BuildCoinParticle});
}

}  // namespace tilenook
