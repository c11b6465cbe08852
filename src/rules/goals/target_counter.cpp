#include "rules/goals/target_counter.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/effects/set_sprite_color.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "rules/goals/i_level_goal.h"
#include "services/text_helpers.h"

namespace tilenook {

void TargetCounter::OnCreate() {
  counter->color = {0.3f, 0.3f, 0.3f, 1};

  const auto isNamedAfter = [this](std::initializer_list<const char*> kinds) {
    return std::ranges::any_of(kinds, [this](const char* kind) { return ContainsText(Name(), kind); });
  };
  const auto showTotal = [this](int left, const std::string& kind) { UpdateDestroyLayerCounter(left, kind); };
  if (isNamedAfter({"Foam"})) {
    Project::onChipMultiply.Subscribe(*this, [this](int count) { ShowValue(Utilities::AddCommas(count)); });
  } else if (isNamedAfter({"Cup", "LavaLamp", "Bubble", "Conveyor", "Wallpaper"})) {
    Project::onChipDestroyLayer.Subscribe(*this, showTotal);
  } else if (isNamedAfter({"Sand", "ChainLink"})) {
    Project::onChipEndDestroy.Subscribe(*this, showTotal);
  }
  Project::onLevelStart.Subscribe(*this, [this] { RasteriseDigitsAhead(); });
}

// A digit first shown in play would be rasterised in that frame, at each size of the bounce. A preview's
// counter shows no more than it does now.
void TargetCounter::RasteriseDigitsAhead() {
  if (mode && Contains(mode->counters, this))
    counter->RasteriseGlyphsAhead(Utilities::DigitsAndSeparator(), 1, kBounceHeight);
}

void TargetCounter::ShowValue(const std::string& value) {
  const bool changes = !counter->GetText().empty() && counter->GetText() != value;
  counter->SetText(value);
  if (changes && !complete && SessionInfo::IsPlaying()) GetNode().Require<ContentAnimator>().Play("Change");
}

void TargetCounter::ShowLeft(int left) {
  ShowValue(Utilities::AddCommas(std::max(left, 0)));
  if (left < 1) Complete();
}

void TargetCounter::Complete() {
  if (!SessionInfo::IsPlaying() || complete) return;
  complete = true;
  counter->GetNode().SetActive(false);
  GetNode().Require<ContentAnimator>().Play("Complete");
  // A preview only shows what has already been celebrated.
  if (mode && Contains(mode->counters, this)) GetNode().Require<ContentSound>().Play("Complete");
}

void TargetCounter::UpdateDestroyLayerCounter(int left, const std::string& kind) {
  // Not just anywhere in the name: a tea cup's counter must not follow the stacks of cups.
  if (Kind() == kind) ShowLeft(left);
}

void TargetCounterColor::SetColor(ItemColor newColor) {
  color = newColor;
  SetSpriteColor::RepaintAll(GetNode(), color);
}

}  // namespace tilenook
