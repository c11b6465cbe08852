/*
 * Turns a tap into a tooltip and removes it again on deselection or destruction. OnClick asks
 * Describe for the content, adds place and shape, and hands the result to the tooltip manager. A
 * visible picture goes before the texts: its sprite name is parsed as a reward, whose kind decides
 * the title. An empty result at any step means that no tooltip appears.
 */
#include "ui/tooltips/show_tooltip_on_click.h"

#include "engine/core/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "progression/amulets_manager.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kWidth = 200;

// The name that the game gives the reward elsewhere. A picture's name has lost its "_" by now, so only these
// kinds come of it; any other shows no tooltip rather than a name that only English reads.
std::optional<std::string> RewardTitle(const RegularData& reward) {
  using Utilities::GetTranslationText;
  switch (reward.type) {
    case RegularType::Money: return GetTranslationText("reward_money", "Money");
    case RegularType::Gem: return GetTranslationText("reward_gem", "Gem");
    case RegularType::Energy: return GetTranslationText("reward_energy", "Energy");
    case RegularType::Experience: return GetTranslationText("reward_experience", "Experience");
    case RegularType::Lives: return GetTranslationText("reward_life", "Life");
    case RegularType::Amulet:
      // The index picks the amulet, so the name comes from the manager and not from one fixed
      // phrase.
      return Core::Instance().amuletsManager->GetName(static_cast<AmuletID>(reward.idx));
    default: return std::nullopt;
  }
}

std::optional<Tooltip> DescribeReward(const Sprite& picture) {
  std::string item = ReplaceAll(picture.name, "_", " ");
  // A picture "red_outfit" is "red outfit" by now and becomes "costume red", with the kind in
  // front for the parser.
  if (ContainsText(item, " outfit")) item = "costume " + Split(item, " outfit").front();
  std::vector<RegularData> rewards;
  try {
    rewards = Utilities::ParseRegular(item, ParseRegularFormat::Normal);
  } catch (const std::exception&) {
    return std::nullopt;  // not the picture of a reward
  }
  if (rewards.empty()) return std::nullopt;
  // If the name yields several rewards, the first alone gives the title.
  std::optional<std::string> title = RewardTitle(rewards.front());
  if (!title) return std::nullopt;
  return Tooltip{.title = std::move(*title)};
}

}  // namespace

void ShowTooltipOnClick::OnStart() {
  GetNode().Require<Button>().onClick.Subscribe(*this, [this] { OnClick(); });
  // The node's own image is taken only when nothing else is set. Otherwise it would win over the
  // texts in Describe and they would not show.
  if (!imageContainingTextureForTooltip && tooltipTitleText.empty() && tooltipDescriptionText.empty()) {
    imageContainingTextureForTooltip = GetNode().Get<Image>();
  }
}

void ShowTooltipOnClick::OnClick() {
  PlayClickSound();
  std::optional<Tooltip> tooltip = Describe();
  // The click sound has played by now, so a tap without a tooltip is still heard.
  if (!tooltip) return;
  tooltip->position = GetNode().Position();
  tooltip->arrow = tooltipArrowPosition;
  tooltip->width = kWidth;
  tooltip->offset = tooltipOffsetY;
  Core::Instance().tooltipManager->ShowTooltip(*tooltip);
}

std::optional<Tooltip> ShowTooltipOnClick::Describe() const {
  const Image* image = imageContainingTextureForTooltip.Get();
  // Once the picture is usable its answer is final: a sprite that names no reward doesn't fall
  // back to the texts. A hidden picture or one without a sprite does.
  if (image && image->sprite && image->IsActiveAndEnabled()) return DescribeReward(*image->sprite);
  if (tooltipTitleText.empty() && tooltipDescriptionText.empty()) return std::nullopt;
  if (isRawText) return Tooltip{tooltipTitleText, tooltipDescriptionText};
  return Tooltip{Utilities::GetTranslationText(tooltipTitleText),
                 Utilities::GetTranslationText(tooltipDescriptionText)};
}

void ShowTooltipOnClick::Hide() {
  // OnDestroy comes here too, so Core is not touched while the app quits.
  if (!Core::isQuitting) Core::Instance().tooltipManager->HideTooltipImmediately();
}

}  // namespace tilenook
