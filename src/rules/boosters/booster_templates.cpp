/*
 * Builds the templates of the four tool boosters in code and wires the booster system into a
 * level. Each builder makes a clip for its tool, passes it to AddTool, which sets up the component
 * and the animated child, and then hangs particles or trails on that child. Clip and particle
 * timings derive from constants of the booster classes, so a change there moves the visuals along.
 * Registration has to come before anything asks for these templates by name, and AddBoosters then
 * creates the assistants, the panel and the pages.
 */
#include "rules/boosters/booster_templates.h"

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/scene/match3_scene.h"
#include "content/effects/effect_kit.h"
#include "engine/animation/clip_player.h"
#include "rules/boosters/booster_ads.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/boosters/booster_panel.h"
#include "rules/boosters/booster_tutorial.h"
#include "rules/boosters/booster_ui.h"
#include "rules/boosters/head_start.h"
#include "rules/boosters/power_up_spots.h"
#include "rules/boosters/tool_boosters.h"
#include "rules/boosters/w_buy_boosters.h"

namespace tilenook {
namespace {

using namespace EffectKit;

constexpr float kPanelX = -58;  // under the score dial, which leaves room for the ad offer beside it

// Makes the node a booster, and gives the hidden child that plays the clip. Its child "Tool" holds the
// icon, turned by `turn` and shifted by `offset`, so that "Tool" stands where the tool is held or bites.
template <typename Kind>
Node& AddTool(Node& node, AmuletID item, const std::string& icon, float turn, Vec2 offset, const Clip& clip) {
  // Kind must be a booster type with the fields itemID, icon and anim, which are filled in here.
  auto& booster = node.Add<Kind>();
  booster.itemID = item;
  booster.icon = Kit::IconSprite(icon);

  Node& anim = node.AddChild("Anim");
  anim.SetActive(false);
  AddMotion(anim, clip);
  booster.anim = anim.Require<ClipPlayer>();
  Node& tool = anim.AddChild("Tool");
  // Sets it off from the chips.
  SpriteRenderer& shade = AddPicture(tool, "Shade", "M3/tool_shade", kTrailOrder);
  // Shade and picture share the offset, so they stay together. Clips turn the parent, Tool, so
  // with an offset of 0.8 upwards the picture swings around a point 0.8 below its centre.
  shade.GetNode().SetLocalPosition(offset);
  Node& picture = AddPicture(tool, "Picture", "AllScene/icons/" + icon).GetNode();
  picture.SetLocalRotation(turn);
  picture.SetLocalPosition(offset);
  // Returned so that the builder can add effects beside the tool, which then do not follow the
  // tool's own swings.
  return anim;
}

Keyframes<float> PopInAndOut(float size, float leaveAt) {
  // A size of 1.2 leaving at 0.7 grows until 0.25, holds until 0.7 and is gone at 0.86. To keep
  // the keys in order, leaveAt must be later than 0.25.
  return {{0, 0}, {0.25f, size, Ease::OutBack}, {leaveAt, size}, {leaveAt + 0.16f, 0, Ease::InBack}};
}

// A spray of small pieces that stay behind the tool.
ParticleSpec Spray(const std::string& shape, float delay, float seconds, float rate) {
  // The burst count is zero because the pieces come steadily at the given rate: 26 a second for
  // 0.55 seconds makes about 14.
  ParticleSpec spray = Pieces({.shape = shape, .colors = {kGold, Color::Hex(0xfff6e3)}, .count = 0});
  spray.rate = rate;
  spray.delay = delay;
  spray.duration = seconds;
  spray.lifetime = {0.25f, 0.45f};
  spray.worldSpace = true;
  return spray;
}

// It takes aim with a light tap, swings far back, and comes down.
void BuildHammer(Node& node) {
  // The clip's blow and the effects below share this time, so they fall together with the
  // booster's own strike.
  constexpr float kStrike = GloveBooster::kStrikeTime;
  static const Clip swing =
      Clip("Swing")
          .Scale("Tool", PopInAndOut(1.1f, kStrike + 0.2f))
          .Position("Tool",
                    {{0.35f, {1.45f, 0.7f}}, {kStrike - 0.14f, {1.4f, 1.1f}}, {kStrike, {1.45f, 0.6f}}})
          .Rotation("Tool", {{0, 20},
                             {0.32f, 70},
                             {kStrike - 0.14f, -28, Ease::OutCubic},
                             {kStrike, 92, Ease::InCubic},
                             {kStrike + 0.2f, 62, Ease::OutCubic}});
  Node& anim = AddTool<GloveBooster>(node, AmuletID::Hammer, "hammer", 38, {0, 0.8f}, swing);
  // The ring lasts until the strike and closes to 0.4 of its size, so that it marks the target
  // while the hammer is raised.
  ParticleSpec aim = Ring(3, kStrike, kGold);
  aim.sizeOverLife = {1, 0.55f, 0.45f, 0.4f};
  aim.alphaOverLife = {0, 1, 1, 1};
  AddParticles(anim, aim);
  AddParticles(anim, Flash(3.2f, kGold, kStrike));
  AddParticles(anim, Ring(3.8f, 0.32f, {}, kStrike));
  AddParticles(anim, Streaks(12, 2, {Color(), kGold}, kStrike));
  AddParticles(anim, Smoke(6, 0.8f, kStrike));
}

// It works itself in with a few strokes at the row's start, and then tears through.
void BuildSaw(Node& node) {
  constexpr float kGo = SawBooster::kWindUpTime;
  // The strokes end with the tool back at zero exactly at kGo, where the cut begins. The keys stay
  // in order only while kWindUpTime is above 0.67, since the pull back at kGo - 0.1 follows the
  // stroke at 0.57.
  static const Clip cut = Clip("Cut")
                              .Scale("Tool", PopInAndOut(1.25f, kGo + 0.34f))
                              .X("Tool", {{0, -0.9f},
                                          {0.19f, -0.1f},
                                          {0.38f, -0.8f},
                                          {0.57f, 0},
                                          {kGo - 0.1f, -1.2f},
                                          {kGo, 0, Ease::InQuad}})
                              .Rotation("Tool", {{0, -20}, {0.57f, -8}, {kGo - 0.1f, 8}, {kGo, 0}});
  Node& anim = AddTool<SawBooster>(node, AmuletID::Saw, "saw", -32, {0, 0.15f}, cut);
  // The splinters belong to the first strokes, from 0.1 to 0.65 seconds; the denser sparks start
  // with the cut itself.
  AddParticles(anim, Spray("splinter", 0.1f, 0.55f, 26));
  AddParticles(anim, Spray("spark", kGo, 0.3f, 110));
  // Attached to Anim and not to Tool, so the back and forth of the strokes leaves no marks in the
  // trail.
  AddTrail(anim.AddChild("Kerf"), 0.25f, 0.7f, Color::Hex(0xfffbe0));
}

// Blade down, it judders along the column and flicks away at its foot.
void BuildScraper(Node& node) {
  constexpr float kGo = TrowelBooster::kWindUpTime;
  constexpr float kEnd = kGo + TrowelBooster::kScrapeTime;
  constexpr int kJudders = 12;
  Keyframes<float> lean{{0, -35}, {kGo, 0, Ease::OutBack}};
  // Adds 11 leans at even steps, 4 degrees for odd and -4 for even. Step 3 falls a quarter of the
  // way through the scrape. The loop leaves out both ends: kGo already has its key, and the flick
  // after kEnd takes over from the last lean.
  for (int i = 1; i < kJudders; ++i)
    lean.push_back({kGo + (kEnd - kGo) * static_cast<float>(i) / kJudders, i % 2 ? 4.0f : -4.0f});
  lean.push_back({kEnd + 0.2f, 30});
  // The tool starts to shrink 0.14 after the scrape ends, so the final flick, which peaks at 0.2,
  // is seen as it vanishes.
  const Clip scrape = Clip("Scrape")
                          .Scale("Tool", PopInAndOut(1.15f, kEnd + 0.14f))
                          .Y("Tool", {{0, -0.4f}, {kGo - 0.1f, 0.1f}, {kEnd, -0.5f}})
                          .Rotation("Tool", lean);
  Node& anim = AddTool<TrowelBooster>(node, AmuletID::Scraper, "scraper", 218, {0, 0.84f}, scrape);
  AddParticles(anim, Spray("scrap", kGo, kEnd - kGo, 45));
  AddParticles(anim, Smoke(7, 0.9f, kEnd));
  AddTrail(anim.AddChild("Streak"), 0.7f, 1, Color::Hex(0xfffbe0).WithAlpha(0.85f));
}

void BuildShuffle(Node& node) {
  // One full turn that slows down and ends upright at 0.7, just as the tool begins to shrink.
  static const Clip whirl = Clip("Whirl")
                                .Scale("Tool", PopInAndOut(1.2f, 0.7f))
                                .Rotation("Tool", {{0, 360}, {0.7f, 0, Ease::OutCubic}});
  Node& anim = AddTool<TornadoBooster>(node, AmuletID::Shuffle, "shuffle", 0, {}, whirl);
  // A child of Tool, so it grows and shrinks with the icon, and sorted one step below the item
  // order.
  AddPicture(anim.Child("Tool"), "Disc", "M3/tool_disc", kItemOrder - 1);
  AddParticles(anim, Flash(7));
  AddParticles(anim, Ring(11, 0.6f));
  AddParticles(anim, Sparkles(36, 4.5f, Rainbow(), 0.1f));
}

}  // namespace

void RegisterBoosterTemplates() {
  // These names identify the boosters in Content, while the scene and window templates below go to
  // Templates.
  Content::Register({
      {"GloveBooster", BuildHammer},
      {"SawBooster", BuildSaw},
      {"TrowelBooster", BuildScraper},
      {"TornadoBooster", BuildShuffle},
  });
  Templates::Register({
      {PowerUpSpots::kEffectTemplate, PowerUpSpots::BuildEffect},
      {BoosterAds::kButtonTemplate, BoosterAds::BuildButton},
      WindowTemplate<WBuyBoosters>(WBuyBoosters::kPath),
  });
}

void AddBoosters(Node& assistants, const LevelCanvases& canvases) {
  assistants.Add<BoosterAssistant>();
  assistants.Add<BoosterAds>();
  assistants.Add<BoosterTutorial>();
  assistants.Add<HeadStart>().canvas = canvases.top;

  // The panel hangs in the field's booster area, so FieldAssistant::main must exist before this
  // call.
  Node& panel = Kit::AddGroup(*FieldAssistant::main->boosterArea, "Booster Panel", {{kPanelX, 0}});
  // BoosterAds uses this pointer as the parent of its button, so the offer cannot be shown before
  // it is set.
  BoosterPanel::main = panel.Add<BoosterPanel>(BoosterPanel::Type::MultipleUse);
  BoosterUI::Build(canvases.main);
  WBuyBoosters::BuildStore(canvases.top);
}

}  // namespace tilenook
