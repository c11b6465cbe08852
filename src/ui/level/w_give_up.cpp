/*
 * Asks for confirmation before a running level is left and acts on the answer. Cancel does nothing
 * but close the window; play resumes in the close handler, so the back key takes the same path.
 * Confirm marks the attempt in the save data and hands over to SessionAssistant to leave.
 */
#include "ui/level/w_give_up.h"

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"

namespace tilenook {
namespace {

Phrase Consequence() {
  switch (LevelData::Instance().currentLevelType) {
    case LevelType::WeeklyEvent: return {"giveup_event_desc", "You will lose a token"};
    case LevelType::LevelOfTheDay: return {"giveup_leveloftheday_desc", "You will lose one chance"};
    default: return {"give_up_desc", "You will lose a life"};
  }
}

}  // namespace

void WGiveUp::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1000, 820}, {"give_up_title", "Leave the level?"}, false});
  AddLossPicture(Kit::AddSurface(frame, "Stage", {{0, 110}, {840, 330}}, Surface::Inset),
                 {.size = {280, 280}});
  Kit::AddLabel(frame, "Description", {{0, -118}, {840, 100}}, Style::kHeading.Sized(50).Wrapped(),
                Consequence());
  Kit::AddButton(frame, "confirm", {{-218, -260}, {404, 150}}, Tone::Red, {"give_up", "Give up"});
  Kit::AddButton(frame, "cancel", {{218, -260}, {404, 150}}, Tone::Green, {"keep_playing", "Keep playing"});
}

void WGiveUp::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "cancel") return CloseWindow();
  // The exchange sets the flag and returns its old value, so the save is written only if the flag
  // was still false.
  if (!std::exchange(SaveManager::privateData().oneShotFailed, true)) SaveManager::SaveGame();
  SessionAssistant::main->Leave({});
}

// The back key cancels too.
void WGiveUp::OnWindowClosed() {
  // The window can also close because a scene is loading, and the session must not resume then.
  if (!Core::Instance().isLoadingScene) SessionAssistant::main->Continue();
}

}  // namespace tilenook
