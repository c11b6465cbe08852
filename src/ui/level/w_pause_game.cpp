/*
 * Builds the pause page and routes its buttons: back to the session, out of the level, to the
 * feedback window or to the sound settings. The mute flags in the player data are the one source
 * for the switches, and each change is saved, applied to the audio and then shown.
 */
#include "ui/level/w_pause_game.h"

#include "board/scene/audio_assistant.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "engine/audio/audio.h"
#include "frame/save/save_manager.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WPauseGame::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1020, 830}, {"paused", "Paused"}});
  musicCheck = Kit::AddSwitchRow(frame, "music", 215, "music", {"music", "Music"});
  soundCheck = Kit::AddSwitchRow(frame, "sound", 70, "sound", {"sound", "Sound"});
  Kit::AddSignedButton(frame, "feedback", {{0, -85}, {860, 124}}, Tone::Blue, "thumb",
                       {"rate_level", "Rate this level"});
  Kit::AddSignedButton(frame, "quit", {{-250, -258}, {360, 150}}, Tone::Red, "home", {"quit_level", "Quit"});
  Kit::AddSignedButton(frame, "resume", {{195, -258}, {470, 150}}, Tone::Green, "play", {"resume", "Resume"});
}

void WPauseGame::Press(std::string_view button) {
  if (button == "resume" || button == "close") SessionAssistant::main->Continue();
  if (button == "quit") UIAssistant::main->ShowPreviousPage();
  if (button == "feedback") SessionAssistant::main->ShowFeedbackWindow();
  if (button == "music") Flip(SaveManager::playerData().muteMusic);
  if (button == "sound") Flip(SaveManager::playerData().muteSound);
}

// Takes a reference into the player data, so one method serves both switches. It must be one of
// the two mute flags, as those are what is applied below.
void WPauseGame::Flip(bool& isMuted) {
  isMuted = !isMuted;
  SaveManager::SaveGame();
  Audio::SetMusicMuted(SaveManager::playerData().muteMusic);
  Audio::SetSoundMuted(SaveManager::playerData().muteSound);
  AudioAssistant::main->UpdateMuteStatus();
  UpdateView();
}

void WPauseGame::UpdateView() {
  // The check mark means the sound is on, the reverse of the stored flag.
  musicCheck->SetActive(!SaveManager::playerData().muteMusic);
  soundCheck->SetActive(!SaveManager::playerData().muteSound);
}

}  // namespace tilenook
