#include "ui/tooltips/show_tooltip_on_click.h"

#include "engine/core/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kWidth = 200;

std::optional<Tooltip> DescribeReward(const Sprite& picture) {
  std::string item = ReplaceAll(picture.name, "_", " ");
  if (ContainsText(item, " outfit")) item = "costume " + Split(item, " outfit").front();
  std::vector<RegularData> rewards;
  try {
    rewards = Utilities::ParseRegular(item, ParseRegularFormat::Normal);
  } catch (const std::exception&) {
    return std::nullopt;  // not the picture of a reward
  }
  if (rewards.empty()) return std::nullopt;
  const RegularData& reward = rewards.front();
  if (reward.type != RegularType::Chest) return Tooltip{.title = Utilities::ToTitleCase(reward.name)};
  return Tooltip{.title =
                     FillPhrase(Utilities::GetTranslationText("chest_reward", "{0} Chest"), reward.name)};
}

}  // namespace

void ShowTooltipOnClick::OnStart() {
  GetNode().Require<Button>().onClick.Subscribe(*this, [this] { OnClick(); });
  if (!imageContainingTextureForTooltip && tooltipTitleText.empty() && tooltipDescriptionText.empty()) {
    imageContainingTextureForTooltip = GetNode().Get<Image>();
  }
}

void ShowTooltipOnClick::OnClick() {
  PlayClickSound();
  std::optional<Tooltip> tooltip = Describe();
  if (!tooltip) return;
  tooltip->position = GetNode().Position();
  tooltip->arrow = tooltipArrowPosition;
  tooltip->width = kWidth;
  tooltip->offset = tooltipOffsetY;
  Core::Instance().tooltipManager->ShowTooltip(*tooltip);
}

std::optional<Tooltip> ShowTooltipOnClick::Describe() const {
  const Image* image = imageContainingTextureForTooltip.Get();
  if (image && image->sprite && image->IsActiveAndEnabled()) return DescribeReward(*image->sprite);
  if (tooltipTitleText.empty() && tooltipDescriptionText.empty()) return std::nullopt;
  if (isRawText) return Tooltip{tooltipTitleText, tooltipDescriptionText};
  return Tooltip{Utilities::GetTranslationText(tooltipTitleText),
                 Utilities::GetTranslationText(tooltipDescriptionText)};
}

void ShowTooltipOnClick::Hide() {
  if (!Core::isQuitting) Core::Instance().tooltipManager->HideTooltipImmediately();
}

}  // namespace tilenook
