/*
 * Shows what a won level of the day has paid. Create builds the hidden group and its clips,
 * InitReward copies the rewards from LevelOfTheDay into the icon and the line of text, and two
 * further calls start the motion. The clips move the sun, the title and the text, while the tweens
 * move the light and the icon, so both can run together.
 */
#include "events/daily/custom_result.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "events/daily/level_of_the_day.h"
#include "rules/hud/confetti.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"

namespace tilenook {

CustomResult& CustomResult::Create(Node& parent) {
  Node& node = Kit::AddGroup(parent, "Custom Result", {});
  node.SetActive(false);
  auto& result = node.Add<CustomResult>();
  result.lightTr = Kit::AddRays(node, "Light", {{0, 60}, {820, 820}});
  Kit::AddPicture(node, "Sun", {{0, 60}, {520, 520}}, "Events/daily/prize_sun");
  result.icon = Kit::AddIcon(node, "icon", {{0, 60}, {290, 290}}, "");
  Kit::AddRibbon(node, "Title", {{0, 425}, {860, 190}}, {"awesome", "Awesome!"});
  result.rewardText = Kit::AddLabel(node, "Rewards", {{0, -285}, {1400, 140}}, Style::kOutlined.Sized(92));
  AddConfetti(node, {0, 100}, 0.35f);

  result.customResultAnimation =
      node.Add<ClipPlayer>()
          .Add(Clip("custom result")
                   .Scale("Sun", {{0, 0}, {0.45f, 1, Ease::OutBack}})
                   .Scale("Title", {{0.15f, 0}, {0.55f, 1, Ease::OutBack}})
                   .Scale("Rewards", {{0.6f, 0}, {1, 1, Ease::OutBack}}))
          .Add(Clip("shine").Rotation("Sun", {{0, 0}, {24, 360, Ease::Linear}}).Looping());
  return result;
}

void CustomResult::InitReward() {
  // CompleteLevel raises the saved tier but leaves this list alone, so it still names what was
  // paid.
  const std::vector<RegularData>& rewards = LevelOfTheDay::Instance().rewardsList;
  std::vector<std::string> amounts;
  for (const RegularData& reward : rewards) {
    amounts.push_back(Utilities::GetIcon(reward.texture) + " " + reward.AmountString());
  }
  // Two rewards of 50 and 2 read as icon 50 + icon 2.
  rewardText->Show(Join(amounts, " + "));
  if (!rewards.empty()) icon->sprite = Kit::IconSprite(rewards.front().texture);
}

void CustomResult::PlayCustomResultAnimation() {
  customResultAnimation->Play("custom result");
  // This clip loops without end, so it has to come last in the queue.
  customResultAnimation->Queue("shine");
  Audio::PlaySound("Sounds/SFX/win_prize");
}

void CustomResult::StartTweenReward() {
  lightTr->SetLocalScale(0);
  TweenScale(*lightTr, 1.3f, 0.3f);
  icon->GetNode().SetLocalScale(0);
  // The delay equals the light's growing time, so the icon pops up once the light is full.
  TweenScale(icon->GetNode(), 0.9f, 0.3f).SetDelay(0.3f).SetEase(Ease::OutBack);
}

}  // namespace tilenook
