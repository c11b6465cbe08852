#pragma once

#include "ui/level/level_page.h"

namespace tilenook {

// The page "Pause": music and sound, feedback on the level, and the ways back into it and out of it.
class WPauseGame : public LevelPage {
 public:
  void Build(Node& root) override;

 private:
  void OnEnable() override { UpdateView(); }
  void Press(std::string_view button) override;
  void Flip(bool& isMuted);
  void UpdateView();

  Ref<Node> musicCheck;
  Ref<Node> soundCheck;
};

}  // namespace tilenook
