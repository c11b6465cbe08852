/*
 * Drops a gift picture into view, lets the player take it with a tap, grants one unit of the item
 * and flies the picture into the booster's button. TutorialBoosterCall finds the lesson for a
 * dialogue, builds the stage and listens for dialogue actions. The matching action starts
 * TweenBooster, which runs Present and then FlyTo, removes the stage and reports back to the
 * dialogue. Those steps read `lesson` and `stage`, so the call has to come before them.
 */
#include "rules/boosters/booster_tutorial.h"

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "progression/dialogue/dialogue_manager.h"
#include "rules/boosters/booster_button.h"
#include "rules/boosters/booster_panel.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {

struct BoosterLesson {
  DialogueID dialogue;
  const char* button;
  std::string item;  // names the icon, the reward, the dialogue's action and the events
  float bow;         // how far above the button its flight aims at first
};

namespace {

// The item string ties the steps together: for the trowel's row, "scraper" gives the awaited
// action "tween_scraper", the reward text "1 scraper" and the closing event "scraper_tweened". The
// button string has to match the name of a child of the booster panel.
const BoosterLesson kLessons[] = {
    {DialogueID::Game_Hammer_Tutorial, "Hammer", "hammer", 0},
    {DialogueID::Game_Saw_Tutorial, "Saw", "saw", 2},
    {DialogueID::Game_Trawel_Tutorial, "Scraper", "scraper", -2},
    {DialogueID::Game_Shuffle_Tutorial, "Shuffle", "shuffle", 0},
};

constexpr float kDropSeconds = 1;
constexpr float kStepSeconds = 0.5f;
constexpr float kLabelSeconds = 0.2f;
constexpr float kBeatSeconds = 0.25f;
constexpr float kCountSeconds = 0.3f;
constexpr float kTurnSeconds = 1.75f;
constexpr float kRunUp = 6;
const Vec2 kDimOverhang{400, 400};

const BoosterLesson* FindLesson(DialogueID dialogue) {
  // The result points into the static table, so a lesson stays valid across the routines' waits.
  const auto* found = std::ranges::find(kLessons, dialogue, &BoosterLesson::dialogue);
  return found == std::end(kLessons) ? nullptr : found;
}

}  // namespace

bool BoosterTutorial::IsRunning() {
  return FindLesson(static_cast<DialogueID>(DialogueChannels::currentDialogueId)) != nullptr;
}

void BoosterTutorial::OnDestroy() {
  // Its parent is the top layer's canvas, not this object's node, so it has to be removed by hand.
  if (stage) stage->Destroy();
}

void BoosterTutorial::TutorialBoosterCall(DialogueID tutorial) {
  // A new call clears the previous gift, even when the new dialogue turns out to have no lesson.
  if (stage) stage->Destroy();
  lesson = FindLesson(tutorial);
  if (!lesson) return;
  DialogueChannels::DialogueActionEvent.Resubscribe(
      *this, [this](const std::string& action) { OnDialogueActionTriggered(action); });

  stage = Kit::AddLayer(*Core::Instance().topLayerCanvasGO, "Booster Gift");
  stage->SetAsFirstSibling();
  // Starts just out of sight above the top edge: on a stage 1920 high, y is 960 + 100 = 1060, and
  // the lower edge of the 190-high icon is at 965.
  tutorialItem = Kit::AddGroup(*stage, "TutorialItem", {{200, stage->GetRect().Size().y / 2 + 100}});
  glow = Kit::AddPicture(*tutorialItem, "Lightglow", {{}, {320, 320}}, "AllScene/AllScene/rays");
  glow->SetAlpha(0);
  icon = Kit::AddIcon(*tutorialItem, "BoosterIcon", {{}, {190, 190}}, lesson->item).GetNode();
  // Tapping on to the next line is allowed only once the gift has landed.
  TweenAnchoredMoveY(*tutorialItem, -120, kDropSeconds).SetEase(Ease::InOutBack).OnComplete(IfAlive([this] {
    Dialogues().SetDialogueTapToNext(true);
    Shine();
  }));
}

void BoosterTutorial::Shine() {
  // Both the end of the drop and Present call this. The endless turn marks a glow that is already
  // lit, so the tweens are not stacked.
  if (IsTweening(glow->GetNode())) return;
  TweenAlpha(*glow, 1, kStepSeconds);
  TweenRotation(glow->GetNode(), -360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
}

void BoosterTutorial::OnDialogueActionTriggered(const std::string& action) {
  // The exchange stands last, so the flag is used up only by the right action on a built stage; a
  // repeat of that action then starts nothing.
  if (stage && action == "tween_" + lesson->item && !std::exchange(hasTween, true))
    StartRoutine(TweenBooster());
}

Routine BoosterTutorial::TweenBooster() {
  const Ref button = BoosterPanel::main->GetNode().Child(lesson->button).Require<BoosterButton>();
  co_await Present();
  co_await FlyTo(button->Icon().Position());

  Audio::PlaySound("Sounds/SFX/prize_tween");
  TweenPunchScale(button->GetNode(), 0.2f, kCountSeconds, 6);
  co_await TweenScale(*tutorialItem, 0.7f, kCountSeconds);
  // The item was already granted in Present; the button is refreshed only now, when the gift has
  // reached it.
  button->Refresh();
  stage->Destroy();

  co_await WaitSeconds(kBeatSeconds);
  WrapperClass::LogEvent(lesson->item + "_highlighted");
  DialogueChannels::DialogueEvent.Raise(lesson->item + "_tweened");
}

// Holds the gift up in the middle of the screen until the player takes it.
Routine BoosterTutorial::Present() {
  // The name and the canvas let it take taps while the dialogue blocks all else.
  const Ref<Node> dim = Kit::AddLayer(*stage, "Black BG");
  // First among the stage's children, so that it lies behind the gift and not over it.
  dim->SetAsFirstSibling();
  dim->GetRect().Stretch(-kDimOverhang);
  dim->Add<Canvas>();
  TweenAlpha(dim->Add<Image>(Color::Black().WithAlpha(0)), 0.6f, kLabelSeconds);

  // A skipped tutorial gets here while the gift is still dropping.
  KillTweens(tutorialItem);
  Shine();
  Audio::PlaySound("Sounds/SFX/win_prize");
  TweenSize(*icon, {320, 320}, kStepSeconds);
  TweenSize(glow->GetNode(), {720, 720}, kStepSeconds);
  co_await TweenAnchoredMove(*tutorialItem, {}, kStepSeconds).SetEase(Ease::InOutQuart);

  const Ref<Label> amount = Kit::AddLabel(*icon, "Amount", {{-30, 30}, {200, 200}, Anchor::kBottomRight},
                                          Style::kOutlined.Sized(100));
  amount->Show("1x");
  TweenAlpha(*amount, 0, kLabelSeconds).From();
  co_await WaitSeconds(kBeatSeconds);
  Kit::MakeButton(*dim, IfAlive([this] { taken = true; })).squashes = false;
  co_await WaitUntil([this] { return taken; });

  // Granted at the tap, before the flight, so the reward does not depend on the rest of the show.
  Utilities::AddRegular(Utilities::ParseRegular("1 " + lesson->item));
  dim->Destroy();
  TweenAlpha(*glow, 0, kStepSeconds);
  TweenAlpha(*amount, 0, kLabelSeconds);
}

Routine BoosterTutorial::FlyTo(Vec2 target) {
  Node& item = *tutorialItem;
  const Vec2 start = item.Position();
  // The nested mixes below draw a quadratic curve pulled towards this point. For the saw (bow 2),
  // from (0, 0) to a button at (3, -4), the middle is (-3, -2), and halfway through the gift is at
  // (-0.75, -2).
  const Vec2 middle = target + Vec2{-kRunUp, lesson->bow};
  Audio::PlaySound("Sounds/SFX/whoosh_out");
  TweenSize(*icon, {180, 180}, kStepSeconds);
  co_await TweenNumber(item, 0, 1, kStepSeconds, [&item, start, middle, target](float t) {
    item.SetPosition(glm::mix(glm::mix(start, middle, t), glm::mix(middle, target, t), t));
  }).SetEase(Ease::Linear);
}

}  // namespace tilenook
