/*
 * Turns the colours of a level description into the colours in play, in two stages. OpenColors
 * first gives cells of unknown colour a description colour, asking the level rule with the colours
 * around each cell, and Sweep draws at random for what is still open. Only then does ApplyMask
 * translate, so neighbours are compared in description colours throughout.
 */
#include "board/session/color_baking.h"

#include <map>

#include "board/kit/utils.h"
#include "engine/core/strings.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

using Generation = LevelRule::GenerationType;

ItemColor& ColorOf(SlotContent& content) { return content["color"].color; }

// A lava lamp applies the mask by itself, and an open colour means a lamp of many colours.
bool HasPaintableChip(const SlotSettings& slot) {
  return slot.Chip() && !ContainsText(slot.Chip()->name, "LavaLamp");
}

// The test is against 0 and not 1 because % keeps the sign: a sum of -3 gives -1, which is odd
// too.
bool IsOdd(const SlotSettings& slot) { return (slot.position.x + slot.position.y) % 2 != 0; }

class OpenColors {
 public:
  OpenColors(LevelDesign& design, const SessionInfo::ColorMask& mask, LevelRule& rule) : rule(rule) {
    for (const auto& entry : mask) candidates.push_back(entry.first);
    for (SlotSettings& slot : design.slots) cells[slot.position] = &slot;
    // Needs the finished cells map, since NearColors looks up neighbours in it. Both lists point
    // into design.slots, which must not grow or shrink while this object lives.
    for (SlotSettings& slot : design.slots) {
      if (slot.Current() && ColorOf(*slot.Current()) == ItemColor::Unknown) {
        open.push_back({&slot, rule.ColorGeneration(candidates, NearColors(slot), Generation::AllUnkonwn)});
      }
    }
  }

  // The cells are coloured like a chequerboard: the odd ones, the even ones, then the odd ones again.
  void Fill() {
    FillParity(true, false);
    FillParity(false, false);
    FillParity(true, true);
  }

  // Colours that are still open, such as that of a chip under a block.
  void Sweep(SlotSettings& slot) const {
    if (!HasPaintableChip(slot)) return;
    for (SlotContent& content : slot.content) {
      if (content.HasParameter("color") && ColorOf(content) == ItemColor::Unknown) {
        ColorOf(content) = Utils::GetRandom(candidates);
      }
    }
  }

 private:
  struct OpenCell {
    SlotSettings* slot;
    LevelRule::ColorChoice options;
  };

  LevelRule::NearColors NearColors(const SlotSettings& slot) const {
    LevelRule::NearColors colors;
    for (const Side side : Utils::allSides) {
      const auto near = cells.find(slot.position + side);
      SlotContent* content = near == cells.end() ? nullptr : near->second->Current();
      if (content && ItemColorUtils::IsMatchableColor(ColorOf(*content))) colors[side] = ColorOf(*content);
    }
    return colors;
  }

  void FillParity(bool odd, bool final) {
    for (auto& [slot, options] : open) {
      if (IsOdd(*slot) != odd) continue;
      const LevelRule::NearColors nears = NearColors(*slot);
      // The first odd pass ran before the even cells were filled, so the options are now worked
      // out afresh from all candidates.
      if (final) options = rule.ColorGeneration(candidates, nears, Generation::EvenFinal);
      // Without a value the cell keeps what it has, and Sweep fills it if it is still unknown. An
      // empty list goes on to the random draw below.
      if (!options || !HasPaintableChip(*slot)) continue;

      LevelRule::ColorChoice choice;
      if (!options->empty()) {
        choice = rule.ColorGeneration(*options, nears, odd ? Generation::OddSlots : Generation::EvenSlots);
      }
      ColorOf(*slot->Current()) = choice && !choice->empty() ? choice->front() : Utils::GetRandom(candidates);
    }
  }

  LevelRule& rule;
  std::vector<ItemColor> candidates;
  std::map<int2, SlotSettings*> cells;
  std::vector<OpenCell> open;
};

void ApplyMask(SlotContent& content, const SessionInfo::ColorMask& mask) {
  ItemColor& color = ColorOf(content);
  if (ItemColorUtils::IsPhysicalColor(color)) color = Utils::Get(mask, color);
}

}  // namespace

void BakeColors(LevelDesign& design, const SessionInfo::ColorMask& mask, LevelRule& rule) {
  OpenColors open(design, mask, rule);
  open.Fill();
  // Each slot is translated once: with a mask of A to B and B to C, a second pass would turn A
  // into C.
  for (SlotSettings& slot : design.slots) {
    open.Sweep(slot);
    if (HasPaintableChip(slot)) ApplyMask(*slot.Chip(), mask);
    if (slot.Block()) ApplyMask(*slot.Block(), mask);
  }
}

}  // namespace tilenook
