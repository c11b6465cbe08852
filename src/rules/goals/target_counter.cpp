#include "rules/goals/target_counter.h"

#include "board/field/content_animator.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"

namespace tilenook {

void TargetCounter::OnCreate() {
  counter->color = {0.3f, 0.3f, 0.3f, 1};

  const auto isNamedAfter = [this](std::initializer_list<const char*> kinds) {
    return std::ranges::any_of(kinds, [this](const char* kind) { return ContainsText(Name(), kind); });
  };
  const auto showTotal = [this](int left, const std::string& kind) { UpdateDestroyLayerCounter(left, kind); };
  if (isNamedAfter({"Foam"})) {
    Project::onChipMultiply.Subscribe(*this, [this](int count) { ShowValue(std::to_string(count)); });
  } else if (isNamedAfter({"Cup", "LavaLamp", "Bubble", "Conveyor", "Wallpaper"})) {
    Project::onChipDestroyLayer.Subscribe(*this, showTotal);
  } else if (isNamedAfter({"Sand", "ChainLink"})) {
    Project::onChipEndDestroy.Subscribe(*this, showTotal);
  }
}

void TargetCounter::ShowValue(const std::string& value) { counter->SetText(value); }

void TargetCounter::Complete() {
  if (!SessionInfo::IsPlaying()) return;
  complete = true;
  counter->GetNode().SetActive(false);
  if (auto* animator = GetNode().Get<ContentAnimator>()) animator->Play("Complete");
}

void TargetCounter::UpdateDestroyLayerCounter(int left, const std::string& kind) {
  if (!ContainsText(Name(), kind)) return;
  ShowValue(std::to_string(left));
  if (left <= 0) Complete();
}

}  // namespace tilenook
