/*
 * Slides the skip button in and out at the top corner, and opens and closes the window that asks
 * for confirmation. The container's active flag is the only record of whether the window is open,
 * so it stays open until the closing tween is done.
 */
#include "progression/dialogue/skip_prompt.h"

#include "progression/dialogue/dialogue_look.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

using DialogueLook::Own;

// Heights from the top anchor: 75 lies above the edge and -75 below it.
constexpr float kButtonAway = 75;
constexpr float kButtonIn = -75;
constexpr float kWindowSeconds = 0.2f;

}  // namespace

void SkipPrompt::Build() {
  // Large enough to hide the corner buttons under it, which are blocked anyway.
  skipButton = Kit::AddButton(GetNode(), "skip", {{-143, kButtonAway}, {256, 128}, Anchor::kTopRight},
                              Tone::Cream, {"skip", "Skip"})
                   .GetNode();

  skipContainer = Kit::AddLayer(GetNode(), "Skip Container");
  skipContainer->Add<Image>(Color::Black().WithAlpha(0.6f));
  skipWindow = Kit::AddLayer(*skipContainer, "Skip Window");
  Node& frame = Kit::AddWindowFrame(
      *skipWindow,
      {.size = {1040, 620}, .title = {"skip_tutorials_title", "Skip tutorials?"}, .closeButton = false});
  Kit::AddLabel(frame, "Description", {{0, 50}, {860, 240}}, Style::kBody,
                {"skip_tutorials_info",
                 "Raz will stop explaining new things. You can turn tutorials back on in Settings."});
  Kit::AddButton(frame, "skip_cancel", {{-210, -165}, Kit::kButtonSize}, Tone::Red, {"no", "No"});
  Kit::AddButton(frame, "skip_confirm", {{210, -165}, Kit::kButtonSize}, Tone::Green, {"yes", "Yes"});
  skipContainer->SetActive(false);
}

void SkipPrompt::SlideButtonIn() {
  KillTweens(skipButton);
  RectTransform& rect = skipButton->GetRect();
  // Starts from above the edge whatever the last slide left behind, while sliding out goes from
  // wherever the button is.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, kButtonAway});
  Own(TweenAnchoredMoveY(*skipButton, kButtonIn, 0.2f));
}

void SkipPrompt::SlideButtonOut() {
  KillTweens(skipButton);
  Own(TweenAnchoredMoveY(*skipButton, kButtonAway, 0.15f));
}

void SkipPrompt::Open() {
  KillTweens(skipWindow);
  // Opens from half its width and no height, so it seems to unfold.
  skipWindow->SetLocalScale({0.5f, 0});
  skipContainer->SetActive(true);
  Own(TweenScale(*skipWindow, 1, kWindowSeconds)).SetEase(Ease::OutSine);
}

void SkipPrompt::Close(Action onClosed) {
  KillTweens(skipWindow);
  Own(TweenScale(*skipWindow, 0, kWindowSeconds)).SetEase(Ease::OutSine).OnComplete([this, onClosed] {
    // Off before the callback. On a confirmed skip the callback ends the dialogue, and
    // DialogueOverlay::Close would otherwise find the window open and close it again.
    skipContainer->SetActive(false);
    Invoke(onClosed);
  });
}

}  // namespace tilenook
