/*
 * Builds a clock whose hands turn while it is shut and stand still while it is open. The
 * registered reaction calls AfterMove, which counts moves while the clock is open and closes it at
 * the second; a timer started in OnStart turns the hands.
 */
#include "content/obstacles/base/after_move_reaction.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/layered/reclosing_obstacle.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kHourHandStep = -0.1f;  // degrees a tick
constexpr float kMinuteHandStep = -1.2f;
constexpr int kMovesOpen = 2;

// A hit stops it and brings the bird out, until the end of the next move.
class CuckooClock final : public ReclosingObstacle, public IAntiGravity {
 public:
  void AfterMove() {
    // The count goes up only while the clock is open. A hit during a move gives 1 at the end of
    // that move and 2 at the end of the next, when it closes and the count starts afresh.
    if (!IsOpen() || ++reactCount < kMovesOpen) return;
    reactCount = 0;
    Close();
  }

  Ref<Node> hourHand;
  Ref<Node> minuteHand;

 private:
  void OnStart() override {
    CallRepeating(kTickSeconds, kTickSeconds, [this] {
      if (IsOpen()) return;
      // Ten ticks a second turn this hand 1 degree and the minute hand 12, a full round in 30
      // seconds, which keeps a real clock's ratio of 12 to 1.
      hourHand->SetLocalRotation(hourHand->LocalRotation() + kHourHandStep);
      minuteHand->SetLocalRotation(minuteHand->LocalRotation() + kMinuteHandStep);
    });
  }

  int reactCount = 0;
};

Node& AddHand(Node& body, float length, float degrees) {
  Node& hand = ObstacleKit::AddPart(body, "Hand", "cuckoo_hand", 1).GetNode();
  hand.SetLocalPosition({0, -0.18f});
  hand.SetLocalScale({1, length});
  hand.SetLocalRotation(degrees);
  return hand;
}

void Build(Node& node) {
  // Has to match the name and place of the bird added at the end of Build, or the clips would not
  // find it.
  constexpr const char* kBird = "Center/Body/Bird";
  static const std::vector clips{
      Clip("LayerDown")
          .Scale(kBird, {{0, 0}, {0.15f, 1.6f, Ease::OutQuad}, {0.3f, 1}, {0.45f, 1.4f}, {0.65f, 1.15f}})
          .Rotation(ObstacleKit::kBody, {{0, 0}, {0.06f, -7}, {0.16f, 5}, {0.3f, 0}}),
      Clip("layer_up").Scale(kBird, {{0, 1.15f}, {0.2f, 0, Ease::InBack}})};
  auto& clock = node.Add<CuckooClock>();
  const Debris feathers = Debris::Paper({Color::Hex(0x7cc0ff), Color()});
  Node& body = ObstacleKit::AddLayers(
      clock, {"cuckoo_clock", "Sounds/SFX/cuckooclock_destroy", "Sounds/SFX/cuckooclock_show", clips},
      {{"cuckoo_open", {Debris::Wood(), feathers}}, {"cuckoo_closed", {Debris::Glitter()}}});
  clock.hourHand = AddHand(body, 0.7f, 55);
  clock.minuteHand = AddHand(body, 1.05f, -50);

  Node& bird = ObstacleKit::AddPart(body, "Bird", "cuckoo_bird", 2).GetNode();
  bird.SetLocalPosition({0, 0.2f});
  // Hidden until the first hit; the opening clip ends at 1.15, where the closing one begins.
  bird.SetLocalScale(0);
}

}  // namespace

void RegisterCuckooClock() {
  ObstacleKit::Register({"CuckooClock", Build});
  Reaction::Register<AfterMoveReaction<CuckooClock>>("CuckooClockReaction");
}

}  // namespace tilenook
