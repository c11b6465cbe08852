#include "ui/level/w_retry_level.h"

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "engine/audio/audio.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr int kLossMarks = 3;
constexpr float kMarkSpacing = 190;
constexpr float kLossY = 262;

// The newest loss drops onto its empty mark.
void LoseAnim(Image& mark) {
  Image& falling = Kit::AddPicture(mark.GetNode(), "ImageAnim", {.size = mark.GetRect().Size()},
                                   "AllScene/AllScene/lose_icon");
  falling.color.a = 0;
  falling.GetNode().SetLocalScale(1.6f);
  TweenAlpha(falling, 1, 0.5f).SetDelay(0.8f);
  TweenScale(falling.GetNode(), 1, 0.5f)
      .SetDelay(1.2f)
      .SetEase(Ease::OutBounce)
      .OnComplete([&mark, &falling] {
        mark.sprite = falling.sprite;
        falling.GetNode().SetActive(false);
      });
}

void AddLossMarks(Node& frame, int losses) {
  for (int k = 0; k < kLossMarks; ++k) {
    const Place place{{static_cast<float>(k - 1) * kMarkSpacing, kLossY}, {170, 170}};
    Image& mark = Kit::AddPicture(frame, "Loss Mark", place, "");
    mark.sprite = Kit::WindowSprite(k < losses - 1 ? "lose_icon" : "lose_empty_icon");
    if (k == losses - 1) LoseAnim(mark);
  }
}

}  // namespace

void WRetryLevel::Build(Node& root) {
  Controller().closableByPressingBack = false;
  frame = Kit::AddWindowFrame(root, {.size = {1000, 980}, .closeButton = false, .at = {0, -35}});
  Kit::AddRoundButton(*frame, "quit", {{-42, -42}, Kit::kRoundButtonSize, Anchor::kTopRight}, Tone::Red,
                      "close");
  picker = HeadStartPicker::Build(*frame, -82);
  Kit::AddButton(*frame, "play", {{0, -342}, {480, 160}}, Tone::Green, {"try_again", "Try again"});
}

void WRetryLevel::OnCreate() {
  LevelData& levels = LevelData::Instance();
  picker->Preselect(std::exchange(levels.usedBoosterID, {}));
  ShowLevelTitle(*frame);
  if (levels.currentLevelType == LevelType::LevelOfTheDay) {
    AddLossMarks(*frame, SaveManager::privateData().levelofthedayLoseCounter);
  } else {
    AddLossPicture(*frame, {{0, kLossY}, {220, 220}});
  }
  Audio::PlaySound("Sounds/SFX/life_lost");
}

void WRetryLevel::OnUpdate() {
  if (ConsumeBackKey()) OnButtonClick("quit");
}

void WRetryLevel::OnButtonClick(std::string_view button) {
  if (std::exchange(blockClick, true)) return;
  PlayClickSound();
  if (button == "quit") return SessionAssistant::main->Quit();
  CloseWindow([boosters = picker->Spend()] {
    LevelData::Instance().usedBoosterID = boosters;
    SessionAssistant::main->RestartLevel();
  });
}

void WRetryLevel::OnWindowClosed() { Core::Instance().tooltipManager->HideTooltipImmediately(); }

}  // namespace tilenook
