#pragma once

#include "engine/widgets/slider.h"
#include "ui/kit/kit.h"

namespace tilenook {

struct RegularData;

// A bar that fills from the left, with an optional text on it. Its range is 0 to 1 at first.
class ProgressBar : public Slider {
 public:
  // Fills it to value out of goal, and says so: "3/10".
  void ShowCount(int value, int goal);

  Ref<Label> label;
};

// One reward: its icon with the amount at its foot.
class RewardView : public Component {
 public:
  void Show(const RegularData& reward);

  Ref<Image> icon;
  Ref<Label> amount;
};

struct WindowLook {
  Vec2 size{1000, 720};
  Phrase title;
  bool closeButton = true;
  Vec2 at{0, -20};
};

// Larger pieces of the shared look.
namespace Kit {

inline const Vec2 kCounterSize{240, 66};

// The child "Frame": a framed cream panel with the ribbon "Title" (holding the label "Text") over its
// top edge and the button "close" on its corner. Keep contents 70 from its edges and 120 from its top.
Node& AddWindowFrame(Node& window, const WindowLook& look);
Label& TitleOf(Node& frame);

// These three give the label; its parent is the named node.
Label& AddRibbon(Node& parent, std::string name, const Place& place, const Phrase& phrase = {});
// A plum pill with an icon over its left end: a balance, or with "clock" a time left.
Label& AddCounter(Node& parent, std::string name, const Place& place, std::string_view icon);
// The same on a node that has its size already.
Label& MakeCounter(Node& pill, std::string_view icon);
// A red dot with a count.
Label& AddBadge(Node& parent, std::string name, Vec2 at);

// Green, or yellow with `gold`.
ProgressBar& AddProgressBar(Node& parent, std::string name, const Place& place, bool gold = false);
RewardView& AddReward(Node& parent, std::string name, const Place& place);
// Slowly turning rays, to put behind a prize.
Node& AddRays(Node& parent, std::string name, const Place& place);
// A row of hopping tiles that says "please wait".
Node& AddBusyTiles(Node& parent, std::string name, Vec2 at);

}  // namespace Kit
}  // namespace tilenook
