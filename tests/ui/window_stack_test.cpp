/*
 * Checks the window stack: the order of window hooks, closing by button or back key, and what the
 * shared information, confirmation, reward and loading windows do. Probe windows, dialogue events
 * and noted actions all append to one string, so a single comparison shows their order across all
 * three sources. Opening and closing are animated, so tests wait 0.3 seconds before they expect a
 * window to have settled.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/canvas_group.h"
#include "frame/rewards/regular_items.h"
#include "progression/dialogue/dialogue_channels.h"
#include "support/game/game_test.h"
#include "support/sound_log.h"
#include "ui/balances/currency_managers.h"
#include "ui/notices/window_shapes.h"
#include "ui/windows/w_claim_reward.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/w_loading.h"
#include "ui/windows/window_controller_escape_interceptor.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

std::string trace;

// Writes its own name and the hook's to the trace. One class serves both test paths, and the name
// tells A from B. It builds no content because only the hooks matter.
class WProbe : public WindowBase {
  void Note(const char* hook) { trace += Name() + "." + hook + " "; }
  void Build(Node& /*root*/) override {}
  void InitWithData(const std::any& /*data*/) override { Note("data"); }
  void OnWindowClosed() override { Note("closed"); }
  void OnWindowOpen() override { Note("open"); }
  void OnWindowDeactivated() override { Note("deactivated"); }
  void OnWindowActivated() override { Note("activated"); }
  void OnWindowReactivated() override { Note("reactivated"); }
};

class WindowStack : public GameTest {
 protected:
  WindowStack() {
    StartReturning();
    Templates::Register({WindowTemplate<WProbe>("Test/A"), WindowTemplate<WProbe>("Test/B")});
    DialogueChannels::DialogueEvent.Subscribe(Forever(),
                                              [](const std::string& event) { trace += event + " "; });
  }

  static Action Note(const char* word) {
    // Captures the pointer, not a copy of the text, so the word must outlive the action; the
    // string literals passed here do.
    return [word] { trace += std::string(word) + " "; };
  }
  std::string TraceAfterAnimation() {
    Wait(0.3);
    // Takes the trace and empties it, so the next comparison sees only what happened since.
    return std::exchange(trace, "");
  }
};

TEST_F(WindowStack, HooksComeInOrderAsWindowsCoverAndUncoverEachOther) {
  Windows().ShowWindow("Test/A");
  EXPECT_EQ(TraceAfterAnimation(), "A.activated A.open window_opened ");

  const Ref b = Windows().ShowWindow("Test/B", 1, {.activatedAction = Note("shown")});
  // The data hook runs because B was given data, while A was opened without it. The window below
  // is deactivated before the new one is activated, and the caller's action comes last.
  EXPECT_EQ(TraceAfterAnimation(), "B.data A.deactivated B.activated B.open window_opened shown ");
  // The dim lies directly beneath the top window and so covers A.
  EXPECT_EQ(Windows().blackBG->SiblingIndex() + 1, b->SiblingIndex());

  Windows().CloseActiveWindow(true, Note("gone"));
  // B still counts as active right after the call; the handover to A happens with the animation.
  // By the end B is destroyed and its reference has turned empty.
  EXPECT_TRUE(Windows().IsWindowCurrentlyActive("B"));
  EXPECT_EQ(TraceAfterAnimation(),
            "B.deactivated A.activated window_opened A.reactivated B.closed window_closed gone ");
  EXPECT_FALSE(b);
  EXPECT_THAT(Windows().OpenWindowPaths(), testing::ElementsAre("Test/A"));
}

TEST_F(WindowStack, ASceneChangeDuringAClosingLeavesNoWindowAndNoDim) {
  Windows().ShowWindow("Test/A");
  Windows().ShowWindow("Test/B");
  Wait(0.3);
  Windows().CloseActiveWindow();
  // The new scene is requested while B is still closing, with A waiting to be uncovered.
  Core::Instance().LoadScene(SceneID::TitleScene);
  Wait(3);
  EXPECT_FALSE(Windows().activeController);
  EXPECT_FALSE(Windows().blackBG->IsActive());
}

TEST_F(WindowStack, TheBackKeyClosesOnlyASettledTopWindowThatAllowsIt) {
  Windows().ShowWindow("Test/A");
  Node& b = Windows().ShowWindow("Test/B");
  // B has only just been opened, so the key is ignored. The second press is ignored as well,
  // because input is blocked. Had either closed B, the check after the interceptor would find A.
  Do("back");
  Wait(0.3);
  Core::Instance().SetBlockInput(true);
  Do("back");
  Core::Instance().SetBlockInput(false);

  // While enabled, the interceptor takes the key for itself and B stays open; disabled, it lets
  // the key close B.
  auto& interceptor = b.Add<WindowControllerEscapeInterceptor>();
  int intercepted = 0;
  interceptor.OnEscapePressed.Subscribe(Forever(), [&] { ++intercepted; });
  Do("back");
  Wait(0.3);
  EXPECT_EQ(intercepted, 1);
  EXPECT_TRUE(Windows().IsWindowCurrentlyActive("B"));

  interceptor.SetEnabled(false);
  Do("back");
  Wait(0.3);
  EXPECT_TRUE(Windows().IsWindowCurrentlyActive("A"));
}

TEST_F(WindowStack, SharedWindowsRunTheChosenActionOnceEvenOnADoubleTap) {
  const WInfoData info{
      .message = "?", .negButtonText = "No", .posAction = Note("yes"), .negAction = Note("no")};
  const WConfirmationData question{
      .description = "?", .confirmAction = Note("yes"), .declineAction = Note("no")};
  // The two windows differ in order: the information window runs the chosen action and then
  // closes, while the confirmation closes first. The close button runs neither action in both.
  const std::tuple<bool, std::string, std::string> cases[] = {
      {true, "pos", "yes closed window_closed "}, {true, "neg", "no closed window_closed "},
      {true, "close", "closed window_closed "},   {false, "yes", "window_closed yes "},
      {false, "no", "window_closed no "},         {false, "close", "window_closed "},
  };
  for (const auto& [isInfo, button, expected] : cases) {
    if (isInfo) Windows().ShowInfo(info, Note("closed"));
    if (!isInfo) Windows().ShowWindow("AllScene/WConfirmation", question);
    // Throws away the trace of the opening, leaving only what the taps cause.
    TraceAfterAnimation();
    // The position is taken once, before the first tap starts the closing, so that both taps hit
    // the same spot.
    const Vec2 pixel = Driver::PixelOf(Scene::Find(button)->Position());
    driver->Tap(pixel);
    driver->Tap(pixel);
    EXPECT_EQ(TraceAfterAnimation(), expected) << button;
  }
}

TEST_F(WindowStack, TheClaimWindowGrantsOnOpeningAndTheLoadingWindowIgnoresBack) {
  Windows().ShowClaimReward({.rewardList = Utilities::ParseRegular("7 gem|2 hammer")}).claimAction =
      Note("claim");
  // The 7 gems are saved before the claim button is touched, so the button only runs the action
  // and closes.
  EXPECT_EQ(Saved().privateData.totalGems, 7);
  TraceAfterAnimation();
  Do("tap claim");
  EXPECT_EQ(TraceAfterAnimation(), "claim window_closed ");

  Windows().ShowLoading("One moment");
  Wait(0.3);
  Do("back");
  Wait(0.3);
  EXPECT_THAT(Texts(), testing::Contains("One moment"));
}

TEST_F(WindowStack, NoticesOfALinkedAccountAndOfMissingMoneyCloseOnTheirButton) {
  Windows().ShowAlreadyLinkedFacebookAccountWindow();
  Wait(0.3);
  EXPECT_THAT(Texts(),
              testing::IsSupersetOf({"This account is already linked to another player.", "Contact us"}));
  Do("tap pos");
  Wait(0.3);
  EXPECT_FALSE(Windows().activeController);

  for (const bool noGems : {true, false}) {
    // The flag picks the advice only; the message about missing money is the same.
    CoinsManager::ShowNotEnoughInfo(noGems);
    Wait(0.3);
    const char* advice = noGems ? "Win levels to earn more money." : "Play a level to earn the rest.";
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Not enough money", advice}));
    Do("tap pos");
    Wait(0.3);
  }
}

TEST_F(WindowStack, AnOverlayCanvasCanBeHiddenWithItsTaps) {
  Node& canvas = *Scene::Find("UI Canvas");
  // Hiding must also stop taps, since a canvas at zero alpha could otherwise still catch them.
  WindowManager::HideOverlayCanvas(canvas);
  EXPECT_EQ(canvas.Require<CanvasGroup>().alpha, 0);
  EXPECT_FALSE(canvas.Require<CanvasGroup>().blocksTaps);
  WindowManager::ShowOverlayCanvas(canvas);
  EXPECT_EQ(canvas.Require<CanvasGroup>().alpha, 1);
  EXPECT_TRUE(canvas.Require<CanvasGroup>().blocksTaps);
}

TEST_F(WindowStack, TheTemplateWindowClosesWithAClickAndTheTemplateRecordReadsItsName) {
  Templates::Register({WindowTemplate<WTEMPLATE>("Test/WTEMPLATE")});
  Windows().ShowWindow("Test/WTEMPLATE");
  Wait(0.3);
  const SoundLog sounds;
  Do("tap close");
  Wait(0.3);
  EXPECT_FALSE(Windows().activeController);
  EXPECT_EQ(sounds.CountOf("Sounds/SFX/button_click"), 1);

  // An absent element reads as an empty name, but a wrong root, an unclosed tag or empty text
  // gives no record at all, as does a file that does not exist.
  EXPECT_EQ(TEMPLATE::Read("<TEMPLATE><product><name>Lamp</name></product></TEMPLATE>")->product.name,
            "Lamp");
  EXPECT_EQ(TEMPLATE::Read("<TEMPLATE/>")->product.name, "");
  for (const char* other : {"<product><name>Lamp</name></product>", "<TEMPLATE>", ""})
    EXPECT_FALSE(TEMPLATE::Read(other)) << other;
  EXPECT_FALSE(TEMPLATE::Load("nowhere.xml"));
}

}  // namespace
}  // namespace tilenook
