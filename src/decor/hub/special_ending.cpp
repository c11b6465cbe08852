/*
 * Waits until the hub has settled and its windows are closed, then hides each change of scene
 * behind one curtain, which fades in and out twice.
 */
#include "decor/hub/special_ending.h"

#include "decor/decor_scene_controller.h"
#include "engine/routine/completion.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr float kPause = 1;
constexpr float kFadeSeconds = 2.5f;

}  // namespace

Routine ShowSpecialEnding(Ref<DecorSceneController> hub, SpriteRef picture) {
  co_await WaitSeconds(kPause);
  co_await WaitUntil([hub] { return !hub->isUIAnimatingIn && hub->alreadyCheckForPopUp; });
  co_await WindowsClosed();

  // Back is added before Front, so the curtain covers the picture.
  Node& back = Kit::AddLayer(*hub->uiCanvas, "Ending Back");
  Node& front = Kit::AddLayer(*hub->uiCanvas, "Ending Front");
  auto& curtain = front.Add<Image>(Color::Clear());
  hub->TweenOutAllUI();
  co_await TweenAlpha(curtain, 1, kFadeSeconds);

  const Vec2 screen = back.GetRect().Size();
  back.Add<Image>(Color::Black());
  // A square of the longer side fills both directions: a 1920 by 1080 screen gets 1920 by 1920.
  Kit::AddPicture(back, "Ending Picture", {.size = Vec2{std::max(screen.x, screen.y)}}, "").sprite = picture;
  co_await TweenAlpha(curtain, 0, kFadeSeconds);

  const Completion tapped;
  Kit::MakeButton(front, tapped.Callback()).squashes = false;
  co_await tapped;
  co_await TweenAlpha(curtain, 1, kFadeSeconds);

  // Removed while the curtain is opaque, so the cut is not seen.
  back.Destroy();
  hub->TweenInAllUI();
  co_await TweenAlpha(curtain, 0, kFadeSeconds);
  front.Destroy();
}

}  // namespace tilenook
