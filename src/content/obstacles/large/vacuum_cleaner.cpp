/*
 * Collects chips into a gauge and, when it is full, sweeps a line of the board and leaves the
 * screen. Fill counts a chip at once and hands back the routine that flies it to the nozzle; the
 * gauge catches up when the chip arrives. CanDestroy turns true when the count reaches the
 * required fill, and Destroying then plays the recoil, hits the line and slides the cleaner away.
 * The direction read at set-up decides the cells it covers, the way it faces, the line it hits and
 * its way out.
 */
#include "content/content_kit.h"
#include "content/effects/effect_kit.h"
#include "content/obstacles/base/fixed_large.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kBarSeconds = 1;
constexpr float kBlowSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLength = 2 * ContentKit::kCellSize;

// Swallows the destroyed plain chips of its colour. Once full it shoots off, and clears its line of
// everything.
class VacuumCleaner final : public Colored<IChip>,
                            public FixedLarge,
                            public IDestroyable,
                            public INeedToFilled,
                            public IDirection,
                            public INonClickable,
                            public IVacuum {
 public:
  Ref<Node> fillBar;
  Ref<Node> nozzle;
  Ref<Node> exhaust;

 private:
  bool CanChangeLayer() const override { return false; }
  int DestroyReward() const override { return 1; }
  // CanFill refuses chips at maxFill, so the count cannot step past it and the equality is enough.
  bool CanDestroy() const override { return currentFill == maxFill; }
  int CurrentFill() const override { return currentFill; }

  std::vector<Side> FilledSidesFor(const SlotContent& info) const override {
    return {ToSide(info["direction"].direction)};
  }
  // It takes its cells before it is set up, so the direction has to come from the description.
  std::vector<Side> GetFilledSide() const override {
    // With no slot yet, or no entry under this name in the level's design, the direction field
    // decides instead.
    const SlotSettings* cell = slot ? SessionInfo::current->design.GetSlot(slot->position) : nullptr;
    const SlotContent* info = cell ? cell->GetSlotContent(Name()) : nullptr;
    return info ? FilledSidesFor(*info) : std::vector{ToSide(direction)};
  }

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override {
    Colored::OnSetupByContentInfo(cell, info);
    direction = info["direction"].direction;
    maxFill = info["fill"].Int();
    priority = info["priority"].Int();

    Node& center = GetNode().Child("Center");
    // Moves the picture half a cell along the heading, to the middle of the two cells it covers.
    // Heading reads direction, which must be set by now.
    center.SetLocalPosition(Heading() * (ContentKit::kCellSize / 2));
    // The picture is drawn facing right. Turning it by 180 degrees would put it upside down, so
    // for left it is mirrored instead.
    if (direction == Direction::Left) {
      center.SetLocalScale({-1, 1});
    } else {
      center.SetLocalRotation(AngleOf(Heading()));
    }
  }

  void OnSetup(Slot& /*slot*/) override { Repaint(*this, RandomLevelColor()); }

  Vec2 Heading() const { return Vec2(Utils::X(ToSide(direction)), Utils::Y(ToSide(direction))); }

  // The count includes chips still in flight. With a fill of 10, an eleventh chip is refused even
  // while the gauge shows less.
  bool CanFill(const ISlotContent& content) const override {
    return content.Is<SimpleChip>() && content.GetColor() == color && currentFill < maxFill;
  }

  Routine Fill(Ref<ISlotContent> content) override {
    Audio::PlaySound("Sounds/SFX/vacuumcleaner_fill");
    // Counted before the flight starts, so that chips on their way already hold their places.
    ++currentFill;
    return Swallow(this, content);
  }

  // Runs on the chip, which may outlast the cleaner.
  static Routine Swallow(Ref<VacuumCleaner> cleaner, Ref<ISlotContent> content) {
    Node& node = content->GetNode();
    for (SpriteRenderer* part : node.GetAllInChildren<SpriteRenderer>()) part->sortingLayer = "SlotFront";
    co_await TweenMove(node, cleaner->nozzle->Position(), kFlightSeconds).SetEase(Ease::Linear);
    co_await TweenScale(node, 0, kShrinkSeconds).SetEase(Ease::OutExpo);
    if (cleaner) cleaner->FillBar();
    content->StartRoutine(content->As<IDestroyable>()->Destroying());
    content->Kill();
  }

  void FillBar() {
    // A chip that arrives late must not replace the leaving animation with this one.
    if (!destroying) Perform("LayerDown");
    // Chips may land less than a second apart. The old tween is stopped so that two do not pull at
    // the same scale, and the new one goes on from the width reached.
    KillTweens(fillBar);
    // 3 chips of 12 give 0.25. A required fill of zero counts as full, which also avoids dividing
    // by zero.
    const float share = maxFill > 0 ? static_cast<float>(currentFill) / static_cast<float>(maxFill) : 1;
    TweenScaleX(*fillBar, share, kBarSeconds).SetEase(Ease::OutExpo);
  }

  Routine Destroying() override {
    Perform("Destroying");
    FillBar();  // it leaves before the last chips have arrived
    SessionInfo::current->AddScorePoint(1);
    for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>()) part->sortingLayer = "Effects";
    exhaust->SetActive(true);
    co_await WaitSeconds(kBlowSeconds);
    // The line is hit after the recoil and before the slide, and from the slot's position, so the
    // moving picture has no part in it.
    HitLine();
    co_await TweenMove(GetNode(), OffScreen(), kSlideSeconds).SetEase(Ease::OutSine);
  }

  // Walks from the cleaner's own cell to the edge of the active area. Gaps and cells whose chip is
  // not destroyable are passed over and do not end the walk.
  void HitLine() {
    const area& board = SessionInfo::current->activeArea;
    for (int2 point = slot->position; board.IsItInclude(point); point = point + ToSide(direction)) {
      Slot* cell = Slot::GetActive(point);
      if (cell && cell->chip.As<IDestroyable>()) cell->Hit(HitReason::Vacuum);
    }
  }

  // Going one view size ahead and clamping finds the edge of the view: from x = 1 in a view from
  // -5 to 5, heading right, 11 becomes 5. A further kLength takes the whole body past it.
  Vec2 OffScreen() const {
    const Rect view = Camera::Main().View();
    const Vec2 start = GetNode().Position();
    return glm::clamp(start + Heading() * view.Size(), view.min, view.max) + Heading() * kLength;
  }

  void Serialize(XmlWriter::Element element) const override {
    Colored::Serialize(element);
    element.Set("direction", static_cast<int>(direction));
    // The required fill is saved, not the chips swallowed so far.
    element.Set("fill", maxFill);
    element.Set("priority", priority);
  }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    Colored::Deserialize(element, info);
    info["direction"].direction = static_cast<Direction>(element.Int("direction"));
    info["fill"].SetInt(element.Int("fill"));
    info["priority"].SetInt(element.Int("priority"));
  }

  int currentFill = 0;
};

Node& AddAt(Node& body, std::string name, Vec2 position) {
  Node& node = body.AddChild(std::move(name));
  node.SetLocalPosition(position);
  return node;
}

void Build(Node& node) {
  using ObstacleKit::kBody;
  // The recoil lasts kBlowSeconds, the time Destroying waits before the slide; the last stretch
  // runs 0.1 s into it.
  static const std::vector clips{
      Clip("LayerDown").ScaleXY(kBody, {{0, {0.96f, 1.12f}}, {0.25f, {1, 1}, Ease::OutBack}}),
      Clip("Destroying")
          .X(kBody, {{0, 0}, {kBlowSeconds, -0.35f, Ease::OutQuad}})
          .Rotation(kBody, {{0, 0}, {0.1f, 3}, {0.2f, -3}, {0.28f, 4}, {0.36f, -4}, {0.43f, 4}, {0.5f, 0}})
          .ScaleXY(kBody, {{0, {1, 1}}, {kBlowSeconds, {0.85f, 1.2f}}, {0.6f, {1.2f, 0.95f}}})};
  auto& cleaner = node.Add<VacuumCleaner>();
  Node& body =
      ObstacleKit::Dress(cleaner, {"vacuum_cleaner_{}", "Sounds/SFX/vacuumcleaner_activate", "", clips});
  ObstacleKit::AddPart(body, "Sprite", "{}_vacuum");
  cleaner.fillBar =
      ObstacleKit::AddPart(AddAt(body, "Gauge", {-0.36f, 0.06f}), "Bar", "vacuum_bar", 1).GetNode();
  // Starts empty; FillBar widens it along x only.
  cleaner.fillBar->SetLocalScale({0, 1});
  cleaner.nozzle = AddAt(body, "Nozzle", {0.85f, 0});

  cleaner.exhaust = AddAt(body, "Exhaust", {-0.95f, 0});
  // Stays off until Destroying turns it on, so the puffs, which last as long as recoil and slide
  // together, start with the recoil.
  cleaner.exhaust->SetActive(false);
  EffectKit::AddParticles(*cleaner.exhaust, {.sprites = {"M3/effects/puff"},
                                             .rate = 40,
                                             .duration = kBlowSeconds + kSlideSeconds,
                                             .lifetime = {0.2f, 0.35f},
                                             .speed = {0.8f, 2},
                                             .size = {0.5f, 0.9f},
                                             .alphaOverLife = {0.9f, 0},
                                             .worldSpace = true});
}

}  // namespace

void RegisterVacuumCleaner() {
  ObstacleKit::Register({"VacuumCleaner", Build}, {.picture = "M3/obstacles/vacuum_cleaner_any"});
}

}  // namespace tilenook
