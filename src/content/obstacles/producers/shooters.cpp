/*
 * Defines two shooters, one that blows bubbles over cells and one that turns plain chips into
 * gifts. The base class decides when to shoot and picks at random among the cells that CanAimAt
 * accepts; the classes here say which date limits the shots, where they may go and what happens on
 * landing. A bubble aims at a cell, which stays put, while a gift aims at a placeholder chip that
 * can move.
 */
#include "board/field/field_assistant.h"
#include "board/field/invisible_chip.h"
#include "board/kit/content.h"
#include "content/effects/collection_effect.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/covers/bubble.h"
#include "content/obstacles/obstacles.h"
#include "content/obstacles/producers/shooter.h"
#include "content/obstacles/single_hit/gift_boxes.h"
#include "engine/storage/resources.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr int kLandingOrderRaise = 10;

// Blows a bubble over a random cell.
class BubbleShooter final : public Shooter {
  const ISlotContent& Item() const override { return *Content::GetPrefab<ISlotContent>("Bubble"); }
  int Needed() const override { return SessionInfo::current->ChipCompleteTargetLeft<Bubble>(); }
  // A later match in the same move has a new date, so it can give another shot.
  int Date() const override { return SessionInfo::current->rule->matchDate; }

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override {
    Shooter::OnSetupByContentInfo(cell, info);
    if (direction == Direction::Right) GetNode().Child("Center").SetLocalScale({-1, 1});
  }

  bool CanAimAt(const Slot& cell) const override {
    const ISlotContent* content = cell.GetCurrentContent();
    // An empty cell can take a bubble. Otherwise the content must be destroyable and fill one
    // cell, and two kinds are left out by name, so these strings have to follow any renaming.
    if (!content) return true;
    return content->Is<IDestroyable>() && !content->Is<IBlock>() && !content->Is<IMultiSlot>() &&
           content->Name() != "ConcreteMixer" && content->Name() != "WoodConveyor";
  }

  void Throw(CollectionEffect& flight, Slot& target) override {
    flight.SetItem(Item());
    flight.SetTarget(target.GetNode());
    flight.onReach = [cell = Ref(target)] { Bubble::Blow(*cell); };
  }
};

// Turns a random plain chip into a gift box.
class SantaClausBag final : public Shooter, public IMultiColored {
 public:
  Ref<SpriteRenderer> santaGift;

 private:
  const ISlotContent& Item() const override {
    return *Content::GetPrefab<ISlotContent>(canMultiColored ? "ColorGiftBox" : "GiftBox");
  }
  int Needed() const override {
    const SessionInfo& level = *SessionInfo::current;
    return canMultiColored ? level.ChipCompleteTargetLeft<ColorGiftBox>()
                           : level.ChipCompleteTargetLeft<GiftBox>();
  }
  // The date of the move, so further matches beside the bag in the same move give nothing; a
  // direct hit still does.
  int Date() const override { return SessionInfo::current->rule->moveDate; }

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override {
    Shooter::OnSetupByContentInfo(cell, info);
    // Item and Needed both depend on this flag, so it has to be known before the first shot.
    canMultiColored = info["CanMultiColored"].Bool();
    if (canMultiColored) santaGift->sprite = Resources::LoadSprite("M3/obstacles/rainbow_gift_box");
  }

  bool CanAimAt(const Slot& cell) const override {
    const ISlotContent* content = cell.GetCurrentContent();
    // A cell without content is a last resort, accepted only when no uncovered plain chip is left.
    return content ? content->Is<SimpleChip>() && !content->destroying : Uncovered<SimpleChip>().empty();
  }

  // A placeholder keeps the gift's place among the falling chips while it flies.
  void Throw(CollectionEffect& flight, Slot& target) override {
    // Drawn once at the throw, so that the flying icon and the gift that lands share a colour.
    const ItemColor color = canMultiColored ? RandomLevelColor() : ItemColor::Unknown;
    const Ref<ISlotContent> placeholder =
        Replace(*Content::GetPrefab<InvisibleChip>(), &target, ItemColor::Unknown);
    flight.SetItem(Item(), color);
    flight.SetTarget(placeholder->GetNode());
    flight.onReach = [this, placeholder, color, icon = Ref(flight)] {
      // Over the gift that takes its place, until it has gone.
      if (icon) icon->SetOrder(kLandingOrderRaise);
      // The slot is read on landing, since the placeholder may have fallen: thrown at row 5 and
      // now in row 3, it puts the gift in row 3.
      Replace(Item(), placeholder ? placeholder->slot.Get() : nullptr, color);
    };
  }

  // No goal counts what was there.
  static ISlotContent* Replace(const ISlotContent& prefab, Slot* cell, ItemColor color) {
    // Both swaps, chip for placeholder and placeholder for gift, pass through here with the same
    // flags.
    return FieldAssistant::Add(prefab, cell, color, true, true, true);
  }

  void DisableShooting() override {
    Shooter::DisableShooting();
    santaGift->SetEnabled(false);
  }

  void Serialize(XmlWriter::Element element) const override {
    Shooter::Serialize(element);
    element.SetBool("CanMultiColored", canMultiColored);
  }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    Shooter::Deserialize(element, info);
    // Setup and Serialize use the same key, so the name must stay equal in all three places.
    info["CanMultiColored"].SetBool(element.Bool("CanMultiColored"));
  }
};

Node& DressShooter(Shooter& shooter, std::string icon, std::string sound) {
  // The name Shoot ties this clip and the sound below to the Perform call in Trigger.
  static const Clip shoot = Clip("Shoot").ScaleXY(
      ObstacleKit::kBody,
      {{0, {1.2f, 0.78f}}, {0.12f, {0.86f, 1.22f}, Ease::OutQuad}, {0.4f, {1, 1}, Ease::OutBack}});
  return ObstacleKit::Dress(
      shooter, {.icon = std::move(icon), .clips = {shoot}, .sounds = {{"Shoot", std::move(sound)}}});
}

void BuildBubbleShooter(Node& node) {
  Node& body = DressShooter(node.Add<BubbleShooter>(), "bubble_shooter_icon", "Sounds/SFX/bubble_shoot");
  ObstacleKit::AddPart(body, "Sprite", "bubble_shooter_icon");
}

void BuildBag(Node& node) {
  auto& bag = node.Add<SantaClausBag>();
  Node& body = DressShooter(bag, "santa_claus_bag", "Sounds/SFX/generate_giftbox");
  ObstacleKit::AddPart(body, "Opening", "sack_opening");
  // Order 1 lies under the sack's 2, so the gift, raised by 0.25, looks out of the top.
  bag.santaGift = ObstacleKit::AddPart(body, "Gift", "gift_box", 1);
  bag.santaGift->GetNode().SetLocalPosition({0, 0.25f});
  bag.santaGift->GetNode().SetLocalScale(0.52f);
  ObstacleKit::AddPart(body, "Sack", "sack", 2);
}

}  // namespace

void RegisterShooters() {
  ObstacleKit::Register({"BubbleShooter", BuildBubbleShooter}, {.target = "Bubble"});
  // One flight template serves both shooters, and Launch emits it by this name.
  Content::Register({{"SantaClausBag", BuildBag}, {"ShotEffect", Shooter::BuildFlight}});
}

}  // namespace tilenook
