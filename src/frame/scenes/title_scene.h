#pragma once

#include "engine/animation/clip_player.h"
#include "ui/kit/buttons.h"

namespace tilenook {

// Greets the player, and leads from Play into the decoration scene. Its node is tagged "GameController".
class TitleSceneController : public Component, public ButtonHandler {
 public:
  static constexpr const char* kShowClip = "UI Animation";
  static constexpr const char* kHideClip = "Hide UI Animation";
  static constexpr const char* kCameraClip = "TitleScreenToDecor";
  static constexpr float kCameraSeconds = 1.25f;

  void OnButtonClick(std::string_view button) override;
  // Writes the current language's name under the language button.
  void UpdateLanguageButton();
  // Completes with true once the current room can be entered, after offering its download if need be, and
  // with false when that download fails. Cancelling sends the player to the first room, without completing.
  static Routine CheckClientDecorData(std::function<void(bool)> onComplete);

  Ref<Label> playerNameText;
  Ref<Label> languageText;
  Ref<Label> versionText;
  Ref<Label> tapTMP;
  Ref<Image> profileFace;
  Ref<ClipPlayer> uiAnimator;
  Ref<ClipPlayer> cameraAnimation;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateText();
  void AskForName(bool startOnClose);
  void CheckAndLoadDecor();
  Routine LoadDecorScene();
  Routine InitRooms();

  bool isLeaving = false;
  bool animComplete = false;
};

void BuildTitleScene(Node& scene);

}  // namespace tilenook
