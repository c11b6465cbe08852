/*
 * Fades a full-screen cover in and out, with its text on a slower fade of its own. Two clips move
 * the alpha of the whole node, and a tween moves that of the text. IsAnimating follows the clips
 * alone, so it can turn false while the text is still fading.
 */
#include "ui/panels/loading_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kTextFadeSeconds = 1;
constexpr float kTextDelay = 0.3f;

}  // namespace

void LoadingController::Build(Node& node) {
  node.GetRect().Stretch();
  node.Add<CanvasGroup>();
  node.Add<Image>(Kit::WindowSprite("loading_wallpaper"), ImageMode::Tiled);
  Kit::AddPicture(node, "House", {{0, 130}, {520, 440}}, "AllScene/AllScene/loading_house");
  Kit::AddBusyTiles(node, "Busy", {0, -190});

  auto& loading = node.Add<LoadingController>();
  loading.loadingText = Kit::AddLabel(node, "Loading Text", {{0, -310}, {900, 90}},
                                      Style::kOutlined.Sized(56), {"loading_txt", "LOADING..."});
  loading.animationController = node.Add<ClipPlayer>(std::vector<Clip>{
      Clip("Fade In Animation").Alpha("", {{0, 0}, {kFadeSeconds, 1}}),
      Clip("Fade Out Animation").Alpha("", {{0, 1}, {kFadeSeconds, 0}}),
  });
  // Lets the fades run on while game time is slowed or stopped.
  loading.animationController->unscaled = true;
}

void LoadingController::playAnimIn() {
  KillTweens(loadingText);
  loadingText->SetAlpha(0);
  // The text is fully shown after 1.3 seconds, the screen itself after 0.35.
  TweenAlpha(*loadingText, 1, kTextFadeSeconds).SetDelay(kTextDelay);
  animationController->Play("Fade In Animation");
}

void LoadingController::playAnimOut() {
  // A fade-in that is still waiting or running would work against the fade-out. It has to be
  // killed before the new tween is made.
  KillTweens(loadingText);
  animationController->Play("Fade Out Animation");
  TweenAlpha(*loadingText, 0, kTextFadeSeconds);
}

bool LoadingController::IsAnimating() const { return animationController->IsPlaying(); }

}  // namespace tilenook
