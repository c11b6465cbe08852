#pragma once

#include "rules/boosters/i_booster.h"

namespace tilenook {

class ClipPlayer;

// A booster that is seen at work: its template has a hidden child that plays a clip once it is shown.
class ToolBooster : public IMultipleUseBooster {
 public:
  Ref<ClipPlayer> anim;

 protected:
  using IMultipleUseBooster::IMultipleUseBooster;

  // The cells in play within `reach` rows of the tapped one, from the left.
  std::vector<Ref<Slot>> Rows(int reach) const;
  void ShowTool(Vec2 position);
  // Ends the match that its hits made, and waits for the clip.
  Routine PutToolAway();
};

// The hammer: hits one cell.
class GloveBooster final : public ToolBooster {
 public:
  static constexpr float kStrikeTime = 0.91f;

  GloveBooster() : ToolBooster("hammer") {}

 private:
  void OnAiming(bool isAiming) override;
  Routine Act() override;
};

// Hits a row, from left to right.
class SawBooster final : public ToolBooster {
 public:
  static constexpr float kWindUpTime = 1;

  SawBooster() : ToolBooster("saw") {}

 private:
  Routine Act() override;
};

// The scraper: runs down a column, and then hits all of it at once.
class TrowelBooster final : public ToolBooster {
 public:
  static constexpr float kWindUpTime = 0.5f;
  static constexpr float kScrapeTime = 1;

  TrowelBooster() : ToolBooster("scraper") {}

 private:
  Routine Act() override;
};

// Hits three rows, from left to right.
class PaintRollerBooster final : public ToolBooster {
 public:
  PaintRollerBooster() : ToolBooster("paintroller") {}

 private:
  Routine Act() override;
};

// The shuffle: a tap on any cell deals the chips anew.
class TornadoBooster final : public ToolBooster {
 public:
  TornadoBooster() : ToolBooster("shuffle") {}

  std::vector<std::string> RequriedLocalizationKeys() const override;

 private:
  Routine Act() override;
};

}  // namespace tilenook
