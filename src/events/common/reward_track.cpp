/*
 * Draws a progress bar with numbered stops that light up as it fills. Positions are shares of the
 * bar's width from 0 to 1, and the same share places a stop and decides when it is reached.
 */
#include "events/common/reward_track.h"

namespace tilenook {
namespace {

const Vec2 kStopSize{84, 84};
constexpr TextStyle kReached = Style::kOnDark.Sized(38).Colored({0.5f, 0.21f, 0.02f, 1});
constexpr TextStyle kAhead = Style::kOutlined.Sized(38);

void Light(Node& stop, bool reached) {
  stop.Child("Level").Require<Image>().sprite =
      Kit::WindowSprite(reached ? "yellow_round_btn_on" : "purple_round_btn_on");
  stop.Child("Text").Require<Label>().SetStyle(reached ? kReached : kAhead);
}

}  // namespace

RewardTrack& RewardTrack::Create(Node& parent, std::string name, const Place& place) {
  Node& node = Kit::AddGroup(parent, std::move(name), place);
  auto& track = node.Add<RewardTrack>();
  track.bar = Kit::AddProgressBar(node, "Bar", {{}, place.size}, true);
  return track;
}

Node& RewardTrack::AddStop(float share, int number) {
  Node& stop = AddAbove("Stop " + std::to_string(number), share, -2, kStopSize);
  Kit::AddPicture(stop, "Level", {{}, kStopSize}, "");
  Kit::AddLabel(stop, "Text", {{0, 5}, kStopSize * 0.76f}, kAhead).Show(std::to_string(number));
  // A stop added after a Fill gets the right look at once, from the bar's present value.
  Light(stop, share <= bar->NormalizedValue());
  stops.emplace_back(share, stop);
  return stop;
}

Node& RewardTrack::AddAbove(std::string name, float share, float height, Vec2 size) {
  // The share serves as the horizontal anchor: on a track 1080 wide, 0.4 lies 432 from the left
  // end.
  return Kit::AddGroup(GetNode(), std::move(name), {{0, height}, size, {share, 0.5f}});
}

void RewardTrack::Fill(float share) {
  bar->SetNormalizedValue(share);
  // Every stop is set again, so a smaller share also puts lights out.
  for (const auto& [at, stop] : stops) Light(*stop, at <= share);
}

}  // namespace tilenook
