#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tilenook {

// A part of the match-3 interface that pages show and hide, with the clips of its node's ClipPlayer.
// The clips run in real time.
class CPanel final : public Component {
 public:
  static inline int uiAnimation = 0;  // the number of panel clips that are running

  void SetVisible(bool visible, bool immediate = false);
  void Play(const std::string& clip);
  // The same, unless a clip is running.
  void PlayClip(const std::string& clip);
  bool IsPlaying() const { return playing; }

  std::string show;  // clip names; empty for none
  std::string hide;
  bool freez = false;  // pages that do not list it leave it on, until it is next enabled

 private:
  void OnEnable() override { freez = false; }
  void OnDisable() override { SetPlaying(false); }
  Routine PlayClipRoutine(std::string clip);
  void SetPlaying(bool isPlaying);

  bool playing = false;
};

}  // namespace tilenook
