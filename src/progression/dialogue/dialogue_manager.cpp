/*
 * Plays one dialogue event at a time, from the check of its requirements to the save of its shown
 * flag. ShowDialogue puts up a line: it sets the shared state (currentEvent, the counter and the
 * id in DialogueChannels), hands the line to the overlay and blocks input. Taps and the next
 * button arrive through NextDialogue, happenings in the game through OnDialogueEvent, and both
 * show a further line, hide the current one or end the event. EndDialogue only begins the ending;
 * FinishEnding runs from the overlay's close callback, clears the state and looks for another due
 * event. Between the two, endInProgress turns away taps and events.
 */
#include "progression/dialogue/dialogue_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_line.h"
#include "progression/dialogue/dialogue_overlay.h"
#include "progression/dialogue/skip_prompt.h"
#include "progression/dialogue/tutorial_pointers.h"
#include "services/feedback/button_sound.h"

namespace tilenook {
namespace {

constexpr int kNoDialogue = DialogueChannels::kNoDialogue;

// Tutorials can be skipped; conversations cannot.
bool IsSkippable(const DialogueEventDataRow& event) {
  // dialogueStart counts rows from 1 and At from 0. The first line alone decides for the whole
  // event, and an event whose first line is absent cannot be skipped.
  const DialogueRowRef first = DialogueData::Instance().At(event.dialogueStart - 1);
  return first && !DialogueLine::IsConversation(*first);
}

bool IsBoosterTutorial(int id) {
  const auto tutorial = static_cast<DialogueID>(id);
  return tutorial == DialogueID::Game_Hammer_Tutorial || tutorial == DialogueID::Game_Saw_Tutorial ||
         tutorial == DialogueID::Game_Trawel_Tutorial || tutorial == DialogueID::Game_Shuffle_Tutorial;
}

bool AreMet(const std::vector<std::string>& requirements) {
  return Utilities::CheckRequirements(SaveManager::publicData().currentRoom, requirements);
}

// Needs an id of 0 or more. The list grows only as far as the id: with 3 flags and id 5 it becomes
// 6 long, and 3 and 4 stay false.
void MarkShown(int id) {
  std::vector<bool>& shown = SaveManager::privateData().dialogueShowed;
  if (std::ssize(shown) <= id) shown.resize(id + 1);
  shown[id] = true;
  SaveManager::SaveGame();
}

void Send(const std::string& action) {
  if (!action.empty()) DialogueChannels::DialogueActionEvent.Raise(action);
}

}  // namespace

DialogueManager& Dialogues() { return *Core::Instance().dialogueManager; }

DialogueManager& DialogueManager::Create(Node& canvas) {
  Node& node = canvas.AddChild("DialogueManager", Build);
  node.SetActive(false);
  return node.Require<DialogueManager>();
}

void DialogueManager::Build(Node& root) {
  auto& player = root.Add<DialogueManager>();
  player.overlay = root.Add<DialogueOverlay>();
  // The hooks keep a reference to the player, which sits on the same node as the overlay.
  player.overlay->Build({.onBackgroundTap = [&player] { player.OnBackgroundTap(); },
                         .onDeadEnd = [&player] { player.Abandon(); }});
}

void DialogueManager::OnCreate() {
  DialogueChannels::DialogueEvent.Subscribe(*this,
                                            [this](const std::string& name) { OnDialogueEvent(name); });
}

// An id past the end of the saved list counts as not shown, because MarkShown lengthens the list
// only when it must.
bool DialogueManager::IsDialogueShown(int id) const {
  const std::vector<bool>& shown = SaveManager::privateData().dialogueShowed;
  return id >= 0 && id < std::ssize(shown) && shown[id];
}

bool DialogueManager::CheckForAvailableTutorial(bool force) {
  if (IsShowing()) return false;
  // Rows are tried in table order, so the earlier of two due events goes first.
  for (const DialogueEventRowRef& event : DialogueEventData::Instance().AllRows()) {
    if ((force || !IsDialogueShown(event->id)) && AreMet(event->requirement)) return Start(*event, force);
  }
  return false;
}

void DialogueManager::ShowDialogueIfMetRequirement(int id) {
  if (IsShowing()) return;
  const DialogueEventRowRef event = DialogueEventData::Instance().At(id);
  if (!event) return Log::Info(fmt::format("No DialogueEvent found with id : {}", id));
  std::vector<std::string> requirements = event->requirement;
  // Only this copy loses the marker. The table row keeps it for the check in
  // CheckForAvailableTutorial.
  RemoveFirst(requirements, "CHECK_FROM_CODE");
  if (!IsDialogueShown(id) && AreMet(requirements)) Start(*event, false);
}

bool DialogueManager::Start(const DialogueEventDataRow& event, bool force) {
  if (SaveManager::playerData().skipTutorial && IsSkippable(event)) {
    // Marked as if it had played, so that the event is not due again at the next check.
    MarkShown(event.id);
    return false;
  }
  ShowDialogue(event.id, 0, force);
  Audio::PlaySound("Sounds/SFX/window_appears");
  return true;
}

// `force` lets an event play although its flag is set. The calls that move on to a following line
// pass true, or a replayed event would stop after its first line.
void DialogueManager::ShowDialogue(int dialogueId, int dialogueCounter, bool force) {
  const DialogueEventRowRef event = DialogueEventData::Instance().At(dialogueId);
  if (!event || (IsDialogueShown(dialogueId) && !force)) return;
  // The state is set before the line is looked up, because EndDialogue returns at once unless a
  // dialogue is running.
  currentEvent = event;
  DialogueChannels::currentDialogueId = dialogueId;
  currentDialogueCounter = dialogueCounter;
  dialogueToSkip = kNoDialogue;
  const DialogueRowRef line = CurrentLine();
  // A downloaded event may point past the lines that have arrived.
  if (!line) return EndDialogue();

  GetNode().SetActive(true);
  if (dialogueCounter == 0) {
    Invoke(OnDialogueStart);
    overlay->Open(IsSkippable(*event));
  }
  DialogueShow.Raise(*line);
  overlay->Show(line, TakesTaps(*line));
  Core::Instance().SetBlockInput(true);
  // Last, so that a listener finds the line on screen and the input blocked already.
  Send(line->showAction);
}

// dialogueStart and dialogueEnd count from 1 and both belong to the event. With 5 and 7, counters
// 0 to 2 give positions 4 to 6, and counter 3 gives 7, which is past the end and so null.
DialogueRowRef DialogueManager::LineAt(int counter) const {
  if (!currentEvent) return nullptr;
  const int position = currentEvent->dialogueStart - 1 + counter;
  return position < currentEvent->dialogueEnd ? DialogueData::Instance().At(position) : nullptr;
}

// A tutorial line that waits for something to happen cannot be tapped away.
bool DialogueManager::TakesTaps(const DialogueDataRow& line) const {
  if (DialogueLine::IsConversation(line)) return true;
  // Looks one past the current counter, so ShowDialogue has to set the counter before it asks.
  const DialogueRowRef following = FollowingLine();
  return line.forceClickObject.empty() && line.hideTrigger.empty() &&
         (!following || following->appearTrigger.empty());
}

void DialogueManager::NextDialogue() {
  if (endInProgress) return;
  const DialogueRowRef following = FollowingLine();
  if (!following) return EndDialogue();
  // The next line waits for its own trigger. The current one is hidden but stays current, and
  // OnDialogueEvent goes on from it.
  if (!following->appearTrigger.empty()) return HideDialogue(true);

  const DialogueRowRef line = CurrentLine();
  // This path does not go through HideDialogue, so the hide action is raised here. The overlay
  // clears the old line by itself when it shows the next.
  Send(line->hideAction);
  // A listener may have moved the dialogue on already.
  if (CurrentLine() == line && !endInProgress)
    ShowDialogue(CurrentDialogueId(), currentDialogueCounter + 1, true);
}

void DialogueManager::OnDialogueEvent(const std::string& happening) {
  const DialogueRowRef line = CurrentLine();
  // A line without a trigger holds an empty string there, which an empty happening would match.
  if (!line || endInProgress || happening.empty()) return;

  const DialogueRowRef following = FollowingLine();
  if (following && following->appearTrigger == happening) {
    ShowDialogue(CurrentDialogueId(), currentDialogueCounter + 1, true);
  }
  if (line->hideTrigger != happening) return;
  // With a line still to come, the dialogue keeps running while hidden; on the last line the same
  // trigger ends it.
  if (following) {
    HideDialogue(true);
  } else {
    EndDialogue();
  }
}

void DialogueManager::HideDialogue(bool hideCinematic) {
  overlay->Hide(hideCinematic);
  // Last, because a listener may answer at once with the event that shows the next line.
  if (const DialogueRowRef line = CurrentLine()) Send(line->hideAction);
}

void DialogueManager::EndDialogue() {
  if (endInProgress || !IsShowing()) return;
  // Set before the hide action goes out, so that a tap or an event that comes in reply finds the
  // dialogue already ending.
  endInProgress = true;
  overlay->SetTakesTaps(false);
  // False leaves the bands, the conversation and the chat in place for the closing tweens.
  HideDialogue(false);
  overlay->Close([this] { FinishEnding(); });
}

// The id is read first because the state is cleared halfway. Listeners of DialogueEnded still see
// the dialogue as running, those of OnDialogueEnd see it idle. The flag is set before the search
// for another event, which would otherwise find this one again.
void DialogueManager::FinishEnding() {
  const int id = CurrentDialogueId();
  DialogueEnded.Raise(id);
  DialogueChannels::currentDialogueId = kNoDialogue;
  currentDialogueCounter = -1;
  currentEvent = nullptr;
  MarkShown(id);
  Core::Instance().SetBlockInput(false);
  Invoke(OnDialogueEnd);
  endInProgress = false;

  if (CheckForAvailableTutorial()) return;
  // Reached only when no other event has started; one that has needs the node active.
  GetNode().SetActive(false);
  // The hub reveals its room only as it starts, which a complete opening sees to by itself.
  if (std::exchange(dialogueToSkip, kNoDialogue) == static_cast<int>(DialogueID::Game_Opening)) {
    Core::Instance().LoadScene(SceneID::DecorScene);
  }
}

void DialogueManager::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "next") OnNextButton();
  if (button == "skip" && !endInProgress) overlay->Skip().Open();
  if (button == "skip_cancel") overlay->Skip().Close();
  // The dialogue starts to end only after the window has shrunk away.
  if (button == "skip_confirm") overlay->Skip().Close([this] { SkipTutorials(); });
}

void DialogueManager::OnNextButton() {
  // The skip window asks its question over a running line, so the next button does nothing until
  // the window has closed.
  if (Core::Instance().isLoadingScene || !IsShowing() || overlay->Skip().IsOpen()) return;
  if (currentDialogueCounter == 0 && IsBoosterTutorial(CurrentDialogueId())) {
    Audio::PlaySound("Sounds/SFX/collect_energy");
  }
  NextDialogue();
}

void DialogueManager::OnBackgroundTap() {
  if (Core::Instance().isLoadingScene || !IsShowing()) return;
  PlayClickSound();
  NextDialogue();
}

// The choice is saved with the event's shown flag.
void DialogueManager::SkipTutorials() {
  SaveManager::playerData().skipTutorial = true;
  Abandon();
}

// Ends the event as a complete one would, shown flag included, but first notes its id.
// FinishEnding needs the note because the current id is cleared by the time it decides whether to
// load the hub.
void DialogueManager::Abandon() {
  dialogueToSkip = CurrentDialogueId();
  EndDialogue();
}

bool DialogueManager::IsArrowShowing() const { return overlay->Pointers().IsArrowShowing(); }
void DialogueManager::HideArrow() { overlay->Pointers().HideArrows(); }
void DialogueManager::HideHighlight(bool shown) { overlay->ShowHighlights(shown); }
void DialogueManager::SetDialogueTapToNext(bool takesTaps) { overlay->SetTakesTaps(takesTaps); }

}  // namespace tilenook
