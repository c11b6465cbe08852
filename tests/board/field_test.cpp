/*
 * Plays small text levels and checks how the field answers to falling, hits, explosions,
 * generators and gravity, and how its background is drawn. A test usually starts with Poke, acts
 * through Tap, Hit or a direct call, lets time pass and compares the text of Board(). That text
 * runs from the top row down, while At and Tap count y from the bottom, so y = 0 is the last row
 * of the text.
 */
#include "board/board_test.h"
#include "board/field/field_assistant.h"
#include "board/field/slot_generator.h"
#include "board/field/slot_renderer.h"
#include "board/level/i_level_extension.h"
#include "engine/frame_loop.h"
#include "engine/render/mesh_renderer.h"

namespace tilenook::probes {
namespace {

using testing::ElementsAre;
using Field = BoardTest;

TEST_F(Field, ChipsFallStraightDownOverHolesAndStopAtWhatIsFixed) {
  Poke(R"(grid
          r  g   b    y
          -  XB  _    p+XL
          _  _   _+XV _
          _  _   _    _)");
  // The chip r passes the hole and b the veil, both down to the bottom row. The box holds g up,
  // and y rests on p, which its lid keeps in place.
  EXPECT_EQ(Board(), "_ g _ y / - Box:1 _ p+Lid / _ _ _+Veil _ / r _ b _");
  EXPECT_EQ(At(2, 0).chip->GetNode().Scale(), Vec2(1)) << "It came out from under the veil";

  Tap(3, 2);
  Tap(1, 2);
  EXPECT_EQ(Board(), "_ _ _ _ / - _ _ _ / _ _ _+Veil y / r g b p");
}

TEST_F(Field, ALargeChipFallsOnlyWhereAllOfItFits) {
  // The first boulder stops on the box although its left half has room below. The second passes
  // the hole in its right column, because all four cells beneath are free. The third stays one row
  // up, since the corner cell under its right half is missing.
  Poke(R"(grid
          XO =  XO =  XO =
          =  =  =  =  =  =
          _  _  _  -  _  _
          _  XB _  _  _  _
          _  _  _  _  _  -)");
  EXPECT_EQ(Board(),
            "_ _ _ _ _ _ / Boulder = _ _ _ _ / = = _ - Boulder = / _ Box:1 Boulder = = = / _ _ = = _ -");
}

TEST_F(Field, ChipsLandAtAnyFrameRateFromAnyDistance) {
  Poke("grid\nr g b y p c r g b y p c");
  for (const int fps : {12, 30, 60, 144}) {
    for (const Ref<Slot>& slot : Slot::all) {
      const auto x = static_cast<float>(slot->position.x);
      // Positions are local to the cell, so zero means landed. Even columns start straight above,
      // odd ones also x to the left, at heights from 9 to 13.07, so that the distances are no neat
      // multiple of a frame's step.
      slot->chip->GetNode().SetLocalPosition({slot->position.x % 2 == 0 ? 0 : -x, 9 + 0.37f * x});
    }
    // Three seconds of game time at each rate: 36 frames at 12 a second, 432 at 144.
    for (int frame = 0; frame < 3 * fps; ++frame) FrameLoop::Tick(1.0 / fps);
    for (const Ref<Slot>& slot : Slot::all) {
      EXPECT_FALSE(slot->chip->falling) << fps << " frames a second, cell " << slot->position.x;
      // Compared exactly: a landing chip has to end on zero itself, not merely near it.
      EXPECT_EQ(slot->chip->GetNode().LocalPosition(), Vec2()) << fps;
    }
  }
}

TEST_F(Field, AnExplosionPushesFreeChipsWhichThenReturn) {
  Poke("grid\nr g b+XL y p c");
  IChip::Explode(At(0, 0).GetNode().Position(), 3, 13);
  // Short enough to catch the chip while it is still pushed aside; Settle below lets it come back.
  Wait(0.05);
  EXPECT_GT(At(1, 0).chip->GetNode().LocalPosition().x, 0);
  // The lid holds the chip in cell 2, and cell 4 is too far from the blast.
  for (const int x : {2, 4}) EXPECT_EQ(At(x, 0).chip->GetNode().LocalPosition(), Vec2());
  Settle();
  EXPECT_EQ(At(1, 0).chip->GetNode().LocalPosition(), Vec2());
}

TEST_F(Field, GeneratorsUseTheirChargeThenWhatTheLevelAllowsThenPlainChips) {
  Poke(R"(spawn 0 1
          generate XS 100 0
          grid
          XB _  _
          _  _  _
          _  _  _
          _  _  _
          _  _  _)");
  // The opening fill brings no seed even at a chance of 100; seeds come only with the refill after
  // the tap. Column 2 has no spawn and stays empty.
  EXPECT_EQ(ILiveContent::Count<Seed>(), 0);
  EXPECT_TRUE(At(1, 0).chip && At(1, 4).chip && !At(2, 0).chip);

  const ItemColor charged = Level().colorMask.at(ItemColor::Purple);
  // The box in the top cell kept this column empty, so all five chips come after the tap. Read
  // from the bottom: the charged colour first, then two seeds until Seed's own condition refuses a
  // third, then plain chips.
  At(0, 4).GetModifier<SlotGenerator>()->charge = {charged};
  Tap(0, 4);
  std::vector<std::string> column;
  for (int y = 0; y < 5; ++y) column.push_back(At(0, y).chip->Name());
  EXPECT_THAT(column, ElementsAre("SimpleChip", "Seed", "Seed", "SimpleChip", "SimpleChip"));
  EXPECT_EQ(At(0, 0).GetColor(), charged);
}

TEST_F(Field, GravityTurnsOnlyForAnExtensionThatDescribesCells) {
  Poke("extension AntiGravitation\ngrid\nr g b\n_ y _");
  EXPECT_EQ(Board(), "_ g _ / r y b");

  LevelExtensionInfo info;
  info.slotParameters.push_back({.coord = {1, 1}});
  info.slotParameters[0]["Left"].SetBool(true);
  // Only cell (1, 1) is described, as pulling left. Once r is gone, g slides into (0, 1) and stays
  // there, although the cell below it is now empty.
  ILiveContent::GetAll<ILevelExtension>().at(0)->Setup(info);
  Tap(0, 0);
  EXPECT_EQ(Board(), "g _ _ / _ y b");
}

TEST_F(Field, WhatAHitDoesToLayersDependsOnItsReason) {
  Poke("grid\nXB3 XB3 XB3 XB1 XB3");
  // Returns the score, whether the chip is being destroyed, and the layers it was told to show. An
  // unknown reason takes one layer off, 3 to 2, for a score of 1. A match destroys all three at
  // once for the reward of 3, and a vacuum scores 9. A chip already being destroyed, or born on
  // the current date, scores nothing.
  const auto hit = [](int x, HitReason reason) {
    const int score = At(x, 0).Hit(reason);
    return std::tuple(score, At(x, 0).chip->destroying, At(x, 0).chip.As<Box>()->shown);
  };
  using Shown = std::vector<int>;
  EXPECT_EQ(hit(0, HitReason::Unknown), std::tuple(1, false, Shown{2}));
  EXPECT_EQ(hit(1, HitReason::Matching), std::tuple(3, true, Shown{}));
  EXPECT_EQ(hit(1, HitReason::Matching), std::tuple(0, true, Shown{}));
  EXPECT_EQ(hit(2, HitReason::Vacuum), std::tuple(9, true, Shown{0}));
  EXPECT_EQ(hit(3, HitReason::BombExplosion), std::tuple(3, true, Shown{}));
  At(4, 0).chip->birthDate = Level().rule->matchDate;
  EXPECT_EQ(hit(4, HitReason::Matching), std::tuple(0, false, Shown{}));
}

TEST_F(Field, ABlockShieldsItsChipFromAllButAVacuum) {
  Poke("grid\nXP+XL XP+XL");
  EXPECT_EQ(At(0, 0).Hit(HitReason::BombExplosion), 1);
  // The vacuum takes both: 1 for the lid and 3 for the pebble. The bomb above got only the lid's
  // 1, so that pebble is still there at the end.
  EXPECT_EQ(At(1, 0).Hit(HitReason::Vacuum), 4);
  Wait(0.1);
  EXPECT_EQ(Board(), "Pebble _");
}

TEST_F(Field, TheDestroySequenceAnnouncesEachStageAndFeedsCollectorsByPriority) {
  Poke("grid\nXP XP XP XJ5 XJ2");
  std::vector<std::string> heard;
  // Declared after the vector, so it is destroyed before the vector that the callbacks write to.
  const Object listener;
  const auto note = [&](const char* stage) {
    return [&heard, stage](ISlotContent& content) {
      heard.push_back(std::string(stage) + (content.slot->chip ? " in its cell" : ""));
    };
  };
  Project::onChipCrush.Subscribe(listener, [&] { heard.emplace_back("crush"); });
  Project::onSlotContentPrepareToDestroy.Subscribe(listener, note("prepare"));
  Project::onSlotContentDestroyed.Subscribe(listener, note("destroyed"));

  const Ref<IChip> collected = At(0, 0).chip;
  collected->Hit(HitReason::Matching);
  EXPECT_THAT(heard, ElementsAre("crush"));
  Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("crush", "prepare in its cell", "destroyed"));
  // Only 0.1 seconds have passed, and the jar kills what it collects after 0.2.
  EXPECT_TRUE(collected) << "It is the collector's now";
  // The lower priority number is served first, 2 before 5, though that jar stands farther away.
  // The third pebble finds both jars full and is destroyed without one.
  EXPECT_EQ(At(4, 0).chip.As<Jar>()->fill, 1);
  EXPECT_EQ(At(3, 0).chip.As<Jar>()->fill, 0);

  Tap(1, 0);
  Tap(2, 0);
  EXPECT_EQ(At(3, 0).chip.As<Jar>()->fill, 1);
  EXPECT_EQ(ILiveContent::Count<Pebble>([](Pebble& chip) { return chip.Name() == "Pebble"; }), 0);
}

TEST_F(Field, AddingAContentReplacesOnlyAFreePlainChipAndCountsIt) {
  Poke("grid\nXP r+XL g XB");
  int counted = 0;
  const Object listener;
  Project::onSlotContentPrepareToDestroy.Subscribe(listener, [&](ISlotContent&) { ++counted; });
  const auto& seed = *Content::GetPrefab<IChip>("Seed");
  // With no cell given, Add looks for one itself. Only g qualifies, as r lies under a lid and the
  // others are not plain chips, so the second call finds nothing. Cell (9, 9) is not on the field.
  EXPECT_TRUE(FieldAssistant::Add(seed, nullptr));
  EXPECT_FALSE(FieldAssistant::Add(seed, nullptr));
  EXPECT_FALSE(FieldAssistant::Add(seed, int2{9, 9}));
  Wait(0.1);
  EXPECT_EQ(Board(), "Pebble r+Lid Seed Box:1");
  EXPECT_EQ(counted, 1);
}

TEST_F(Field, TheBackgroundCoversItsGrownOutlineOnceWithoutGaps) {
  Poke("grid\nr");
  auto& background = Content::Emit<SlotRenderer>("SlotRenderer");
  const auto& mesh = background.GetNode().Require<MeshRenderer>();
  const auto area = [&](const std::vector<int2>& cells, float offset, float size, bool fillsArea = true) {
    background.offset = SlotRenderer::Margins::All(offset);
    background.size = SlotRenderer::Margins::All(size);
    background.fillsArea = fillsArea;
    background.Rebuild(cells);
    float twice = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto at = [&](size_t corner) { return mesh.Vertices()[mesh.triangles[i + corner]].uv; };
      const Vec2 a = at(1) - at(0);
      const Vec2 b = at(2) - at(0);
      // The cross product is twice a triangle's area. Taking it without its sign makes an overlap
      // count twice and a gap lower the sum, so the right total needs each spot covered exactly
      // once.
      twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
  };
  const std::vector<int2> ring{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  EXPECT_NEAR(area({{0, 0}}, 0, 0.25f), 1.5 * 1.5, 1e-4);
  EXPECT_NEAR(area({{0, 0}, {1, 0}, {0, 1}}, 0.25f, 0.5f), 2.5 * 2.5 - 1, 1e-4);
  // The outline grows by size minus offset, here 0.25 a side. Three cells become 3.5, while the
  // one-cell hole shrinks from 1 to 0.5.
  EXPECT_NEAR(area(ring, 0.25f, 0.5f), 3.5 * 3.5 - 0.5 * 0.5, 1e-4);
  // Cells that touch at a corner grow into each other, and the shared 0.5 by 0.5 square must be
  // drawn once.
  EXPECT_NEAR(area({{0, 0}, {1, 1}}, 0, 0.25f), 2 * 1.5 * 1.5 - 0.5 * 0.5, 1e-4);
  EXPECT_EQ(area({}, 0, 0.25f), 0);
  // An outline alone leaves out the cells, pulled inward.
  EXPECT_NEAR(area({{0, 0}}, 0, 0.25f, false), 1.5 * 1.5 - 1, 1e-4);
  // The cells are pulled in by the offset of 0.25, so the L keeps 1.5 * 1.5 - 1 = 1.25. Taken from
  // the full 5.25, that leaves a border of 4.
  EXPECT_NEAR(area({{0, 0}, {1, 0}, {0, 1}}, 0.25f, 0.5f, false), 2.5 * 2.5 - 1 - (1.5 * 1.5 - 1), 1e-4);
}

}  // namespace
}  // namespace tilenook::probes
