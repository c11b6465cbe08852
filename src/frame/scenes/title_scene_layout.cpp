/*
 * Builds the title's nodes and the clips that move them. BuildTitleScene adds the controller
 * before the interface, so that the helpers can fill its Refs as they create each part. Names tie
 * the pieces together: the clips reach "Start" and "Corners" by node name, and the button names
 * are the strings that OnButtonClick compares. Renaming a node here means changing its other use
 * too.
 */
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "frame/scenes/garden.h"
#include "frame/scenes/title_scene.h"
#include "frame/utilities/interface.h"

namespace tilenook {
namespace {

using Title = TitleSceneController;

void AddPlay(Node& canvas, Title& title) {
  Node& group = Kit::AddGroup(canvas, "Start", {{0, 0}, {520, 170}, {0.5f, 0.15f}});
  // Gives the rim, the button and the prompt one common alpha, which the show clip fades in.
  group.Add<CanvasGroup>();
  // The cream rim sets the green button off from the lawn.
  Node& rim = Kit::AddGroup(group, "Rim", {{0, 0}, {552, 198}});
  rim.Add<Image>(Kit::WindowSprite("cream_button")).borderScale = 198 / Kit::kButtonSize.y;
  // The rim is 32 larger than the button each way, 16 a side. Raising the button by 4 leaves 12 of
  // rim above it and 20 below.
  Kit::AddButton(rim, "play", {{0, 4}, {520, 166}}, Tone::Green, {"play", "Play"});
  Utilities::TweenPunchScaleButton(rim);
  // Narrow enough to clear the greeting in the corner of a 4:3 screen.
  title.tapTMP = Kit::AddLabel(group, "Tap Prompt", {{0, -128}, {680, 56}}, Style::kOutlined.Sized(38),
                               {"title_tap_prompt", "Tap Play to start decorating!"});
}

void AddGreeting(Node& corners, Title& title) {
  Node& plate =
      Kit::AddSurface(corners, "Greeting", {{320, 84}, {480, 100}, Anchor::kBottomLeft}, Surface::Panel);
  Node& frame =
      Kit::AddPicture(plate, "Face Frame", {{-222, 6}, {140, 140}}, "AllScene/AllScene/icon_bg").GetNode();
  // UpdateText sets the sprite through this Ref once the player's face is known.
  title.profileFace = Kit::AddPicture(frame, "Face", {{0, 3}, {116, 116}}, "");
  // The name fits between its neighbours: the frame ends at -222 + 70 = -152 and the edit button
  // starts at 232 - 50 = 182, while the label runs from 18 - 160 = -142 to 18 + 160 = 178.
  title.playerNameText = Kit::AddLabel(plate, "Player Name", {{18, 4}, {320, 70}}, Style::kHeading.Sized(42));
  Kit::AddRoundButton(plate, "change_name", {{232, 0}, {100, 100}}, Tone::Yellow, "edit");
}

void AddCorners(Node& canvas, Title& title) {
  Node& corners = Kit::AddLayer(canvas, "Corners");
  corners.Add<CanvasGroup>();
  AddGreeting(corners, title);
  Kit::AddRoundButton(corners, "settings", {{-92, -88}, Kit::kRoundButtonSize, Anchor::kTopRight}, Tone::Blue,
                      "gear");
  Node& language =
      Kit::AddRoundButton(corners, "language", {{-236, -88}, Kit::kRoundButtonSize, Anchor::kTopRight},
                          Tone::Purple, "globe")
          .GetNode();
  // Must stay a direct child of the button, because UpdateLanguageButton activates the label's
  // parent.
  title.languageText =
      Kit::AddLabel(language, "Language Name", {{0, -90}, {180, 44}}, Style::kOutlined.Sized(28));
  title.versionText = Kit::AddLabel(corners, "Version", {{-280, 40}, {500, 44}, Anchor::kBottomRight},
                                    Style::kOutlined.Sized(28).Right());
}

// Keys are times in seconds with their values: the logo swells to 1.06 at 0.2 and is back at 1 by
// 0.5. The hide clip starts from the scale and alpha at which the show clip ends, so nothing
// jumps, and its longest track, 0.35 seconds, is what LoadDecorScene waits for.
std::vector<Clip> InterfaceClips() {
  return {Clip(Title::kShowClip)
              .Scale("Logo", {{0, 1}, {0.2f, 1.06f}, {0.5f, 1}})
              .Scale("Start", {{0, 0.7f}, {0.4f, 1, Ease::OutBack}})
              .Alpha("Start", {{0, 0}, {0.2f, 1}})
              .Alpha("Corners", {{0, 0}, {0.4f, 1}}),
          Clip(Title::kHideClip)
              .Y("Logo", {{0, 0}, {0.35f, 520, Ease::InBack}})
              .Scale("Start", {{0, 1}, {0.25f, 0, Ease::InBack}})
              .Alpha("Corners", {{0, 1}, {0.25f, 0}})};
}

// Walks up the path to the cottage's door.
Clip CameraClip() {
  constexpr float kSeconds = Title::kCameraSeconds;
  // Moving an orthographic camera does not enlarge what it sees, so its size is animated along
  // with its position.
  return Clip(Title::kCameraClip)
      .Position("", {{0, {}}, {kSeconds, Garden::kDoor}})
      .Value("", {{0, Camera::kDefaultSize}, {kSeconds, 2.2f}},
             [](Node& camera, float size) { camera.Require<Camera>().orthographicSize = size; });
}

}  // namespace

void BuildTitleScene(Node& scene) {
  Node& camera = Garden::Build(scene);
  Node& controller = scene.AddChild("TitleSceneController");
  controller.tag = "GameController";
  auto& title = controller.Add<Title>();
  // The player sits on the camera's own node, which is what the clip's tracks move.
  title.cameraAnimation = camera.Add<ClipPlayer>().Add(CameraClip());

  Node& canvas = controller.AddChild("UI Canvas");
  canvas.Add<ScreenCanvas>("UI Canvas", 0);
  Garden::AddLogo(canvas);
  AddPlay(canvas, title);
  AddCorners(canvas, title);
  title.uiAnimator = canvas.Add<ClipPlayer>(InterfaceClips());
}

}  // namespace tilenook
