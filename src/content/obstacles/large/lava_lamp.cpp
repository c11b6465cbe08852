/*
 * Builds a cabinet with six lamps, which set-up cuts down to the number the level asks for, then
 * places and colours. The list of lamps is the true layer count: hits shorten it, and the
 * announced total is summed from it. A match beside the cabinet first stores which lamp it fits
 * and then hits the cell; the layer change that follows reads that index to choose the lamp to
 * break. The match date of the last break keeps one match from breaking several lamps.
 */
#include "board/session/project.h"
#include "content/effects/effect_kit.h"
#include "content/effects/set_sprite_color.h"
#include "content/obstacles/base/fixed_large.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/animation/clip_player.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr int kMaxLamps = 6;
constexpr float kLampStep = 0.6f;
constexpr float kUpperShelf = 0.5f;
constexpr float kLowerShelf = -0.43f;
constexpr float kIdleSeconds = 3.2f;

// A cabinet of lamps, all of its colour or, without one, each of another. A match beside it breaks a lamp of
// the match's colour, and an explosion any.
class LavaLamp final : public Obstacle,
                       public FixedLarge,
                       public ILayered,
                       public IColored,
                       public INeedToBeSetup {
 public:
  struct Lamp {
    Ref<Node> look;
    ItemColor color = ItemColor::Unknown;
  };

  static int TotalLamp() {
    int total = 0;
    for (const Ref<LavaLamp>& cabinet : GetAll<LavaLamp>()) total += cabinet->GetLayerCount();
    return total;
  }

  std::vector<Lamp> lamps;

 private:
  int GetLayerCount() const override { return tilenook::Count(lamps); }
  int DestroyReward() const override { return 3; }

  // Without a described colour each lamp needs its own, so four lamps need a level with at least
  // four colours. With one, the level must reach that colour: number 2 needs three colours,
  // however many lamps there are.
  bool Accepts(const SlotContent& info, const LevelDesign& design) const override {
    const int wanted = info["layer"].Int();
    const ItemColor described = info["color"].color;
    const int colorsNeeded = described == ItemColor::Unknown ? wanted : static_cast<int>(described) + 1;
    return wanted >= 1 && wanted <= kMaxLamps && colorsNeeded <= design.colorCount;
  }

  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override {
    // The trimming and Light both read layer, so it has to be set before them.
    layer = info["layer"].Int();
    describedColor = info["color"].color;
    const SessionInfo::ColorMask& mask = SessionInfo::current->colorMask;
    if (describedColor != ItemColor::Unknown) color = mask.at(describedColor);

    // Surplus lamps go from the back, so the indices of those that stay do not change.
    for (; GetLayerCount() > layer; lamps.pop_back()) lamps.back().look->Destroy();
    for (int index = 0; index < layer; ++index) {
      Light(index, color != ItemColor::Unknown ? color : mask.at(ItemColorUtils::physiscalColors.at(index)));
    }
    // Announced only after the trimming, as the total counts the lamps in the list and would
    // otherwise include the surplus ones.
    AnnounceTotal();
  }

  // The lower shelf takes the first half of the lamps, and the odd one.
  void Light(int index, ItemColor lampColor) {
    // With five lamps, below is 3: lamps 0 to 2 stand on the lower shelf at x = -0.6, 0 and 0.6,
    // and lamps 3 and 4 on the upper one at -0.3 and 0.3.
    const int below = (layer + 1) / 2;
    const bool isBelow = index < below;
    const int place = isBelow ? index : index - below;
    const int onShelf = isBelow ? below : layer - below;

    Node& look = *lamps[index].look;
    look.SetLocalPosition(
        {static_cast<float>(2 * place - onShelf + 1) / 2 * kLampStep, isBelow ? kLowerShelf : kUpperShelf});
    // A random starting point in the idle loop keeps the blobs from moving in unison.
    look.Require<ClipPlayer>().SetElapsed(Random::Cosmetic().Range(0.0f, kIdleSeconds));
    SetSpriteColor::RepaintAll(look, lampColor);
    lamps[index].color = lampColor;
  }

  // Gives the first lamp of the colour, or the size of the list if there is none; callers test the
  // result with InRange.
  int IndexOfLamp(ItemColor lampColor) const {
    return static_cast<int>(std::ranges::find(lamps, lampColor, &Lamp::color) - lamps.begin());
  }

  bool IsHurtBy(const ISlotContent& matched) const override {
    return matched.Is<SimpleChip>() && InRange(lamps, IndexOfLamp(matched.GetColor()));
  }

  void OnMatchBeside(ISlotContent& matched, Slot& touched) override {
    // One match can touch several cells of the cabinet. The first break stores the match date, and
    // further touches on that date stop here.
    if (layerDecreasedDate == SessionInfo::current->rule->matchDate) return;
    // Has to be stored before the hit, because BreakLamp takes its aim from this field.
    matchedLamp = IndexOfLamp(matched.GetColor());
    touched.HitAndScore();
  }

  void OnChangeLayer(int newLayer) override {
    // A layer number that takes no lamp away leaves the date alone and plays and announces
    // nothing.
    if (newLayer >= GetLayerCount()) return;
    layerDecreasedDate = SessionInfo::current->rule->matchDate;
    Perform("LayerDown");
    while (GetLayerCount() > newLayer) BreakLamp();
    AnnounceTotal();
  }

  void BreakLamp() {
    const bool isAimed = hitReason != HitReason::BombExplosion && InRange(lamps, matchedLamp);
    const int index = isAimed ? matchedLamp : Random::Game().Range(0, std::max(GetLayerCount() - 1, 1));
    // A copy, since the erase below removes the element while its colour and node are still
    // needed.
    const Lamp lamp = lamps[index];
    lamps.erase(lamps.begin() + index);
    Scatter({Debris::Splash({EffectKit::TintOf(lamp.color)}), Debris::Metal()}, *this, lamp.look->Position());
    lamp.look->Destroy();
  }

  void Shatter() override {
    // Breaks the lamps that are left, each with its own splash, before the cabinet goes. With none
    // left the call returns at once.
    OnChangeLayer(0);
    Obstacle::Shatter();
  }

  // The record keeps the colour as the level file has it, because set-up maps it.
  void Serialize(XmlWriter::Element element) const override {
    element.Set("layer", layer);
    element.Set("color", static_cast<int>(describedColor));
  }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    info["layer"].SetInt(element.Int("layer"));
    info["color"].color = static_cast<ItemColor>(element.Int("color"));
  }

  static void AnnounceTotal() { Project::onChipDestroyLayer.Raise(TotalLamp(), "LavaLamp"); }

  // The colour before the mask is applied; color holds the one after it.
  ItemColor describedColor = ItemColor::Unknown;
  int matchedLamp = 0;
};

void Build(Node& node) {
  // The first and last keys are equal, so the loop has no jump: the blob rises from 0.12 to 0.27
  // at 1.6 s and is back at 3.2 s.
  static const Clip idle =
      Clip("LavaLampIdle")
          .Y("Blob", {{0, 0.12f}, {kIdleSeconds / 2, 0.27f}, {kIdleSeconds, 0.12f}})
          .ScaleXY("Blob",
                   {{0, {1.2f, 0.8f}}, {kIdleSeconds / 4, {0.8f, 1.2f}}, {kIdleSeconds, {1.2f, 0.8f}}})
          .Looping();
  auto& cabinet = node.Add<LavaLamp>();
  cabinet.debris = {Debris::Wood(), Debris::Dust(), Debris::Glitter()};
  Node& body = ObstacleKit::Dress(
      cabinet, {"lava_lamp_icon", "Sounds/SFX/lavalamp_destroy", "Sounds/SFX/lavalamp_break_lamp"});
  ObstacleKit::AddPart(body, "Cabinet", "lamp_cabinet");
  for (int index = 0; index < kMaxLamps; ++index) {
    Node& lamp = ObstacleKit::AddPart(body, "Lamp", "{}_lamp", 1).GetNode();
    ObstacleKit::AddPart(lamp, "Blob", "lamp_blob", 2);
    EffectKit::AddMotion(lamp, idle);
    cabinet.lamps.push_back({lamp});
  }
}

}  // namespace

void RegisterLavaLamp() {
  ObstacleKit::Register({"LavaLamp", Build}, {.effect = "", .shownTotal = LavaLamp::TotalLamp});
}

}  // namespace tilenook
