/*
 * Alternates an obstacle between shut and open. AfterMoveReaction, registered at the end, leads to
 * AfterMove, which flips the flag, and CanDestroy and IsHurtBy both read that flag, so a shut safe
 * neither breaks nor takes harm from a match. The door is a separate part with its own clips.
 */
#include "content/obstacles/base/after_move_reaction.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"

namespace tilenook {
namespace {

// Opens and shuts in turn after each move, and breaks only while it is open.
class CoinSafe final : public Obstacle, public INeedToBeSetup {
 public:
  void AfterMove() {
    SetOpen(!open);
    // SetOpen has flipped the flag by now, so the sound fits the new state.
    Audio::PlaySound(open ? "Sounds/SFX/coinsafe_open" : "Sounds/SFX/coinsafe_close");
  }

  Ref<ClipPlayer> door;  // a player of its own, so that a landing cannot leave it ajar

 private:
  bool CanDestroy() const override { return open; }
  bool IsHurtBy(const ISlotContent& matched) const override { return open && Obstacle::IsHurtBy(matched); }

  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override {
    // Shut is the starting state, so only an open safe needs a change; a call for a shut one would
    // play the closing clip.
    if (info["open"].Bool()) SetOpen(true);
  }

  void SetOpen(bool opened) {
    open = opened;
    door->Play(open ? "OpenCoinSafe" : "CloseCoinSafe");
  }

  void Shatter() override {
    // The flag belongs to the cell, which stays when the safe is gone.
    if (slot) slot->gravity = true;
    Obstacle::Shatter();
  }

  void Serialize(XmlWriter::Element element) const override { element.SetBool("open", open); }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    info["open"].SetBool(element.Bool("open"));
  }

  bool open = false;
};

void Build(Node& node) {
  // Both clips share this scale, so closing starts where opening ended. The negative width carries
  // the door past edge-on, from 1 through 0 to -0.2, and shows it mirrored.
  constexpr Vec2 kSwungOpen{-0.2f, 1.06f};
  static const std::vector clips{
      Clip("OpenCoinSafe").ScaleXY("", {{0, {1, 1}}, {0.3f, kSwungOpen, Ease::OutQuad}}),
      Clip("CloseCoinSafe").ScaleXY("", {{0, kSwungOpen}, {0.3f, {1, 1}, Ease::OutBounce}})};
  auto& safe = node.Add<CoinSafe>();
  safe.debris = {Debris::Metal(), Debris::Glitter()};
  Node& body = ObstacleKit::Dress(safe, {"safe_coin", "Sounds/SFX/coinsafe_destroy"});
  ObstacleKit::AddPart(body, "Sprite", "coin_safe");
  Node& door = ObstacleKit::AddPart(body, "Door", "safe_door", 1).GetNode();
  door.SetLocalPosition({-0.37f, 0.04f});
  safe.door = door.Add<ClipPlayer>(clips);
}

}  // namespace

void RegisterCoinSafe() {
  ObstacleKit::Register({"CoinSafe", Build}, {.picture = "M3/obstacles/coin_safe_icon"});
  Reaction::Register<AfterMoveReaction<CoinSafe>>("CoinSafeReaction");
}

}  // namespace tilenook
