/*
 * Waits for the game to be ready, marks the dialogue events as shown, ends the dialogue that plays
 * and saves.
 */
#include <stdexcept>

#include "drive/commands.h"
#include "drive/driver.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_manager.h"

namespace tilenook {

void MarkEveryDialogueShown(Driver& driver) {
  // The first scene adds the events of the data packages.
  const auto isReady = [] { return Core::alreadyInit && !Core::Instance().isLoadingScene; };
  if (!driver.RunUntil(isReady, 30)) throw std::runtime_error("The game has not started");

  // One flag for each row, so the rows of the data packages must be in by now.
  SaveManager::privateData().dialogueShowed.assign(DialogueEventData::Instance().AllRows().size(), true);
  Dialogues().EndDialogue();
  driver.RunUntil([] { return !Dialogues().IsShowing(); }, 5);
  SaveManager::SaveGame();
}

}  // namespace tilenook
