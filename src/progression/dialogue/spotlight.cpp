/*
 * Paints a shade with rectangular holes out of plain quads: Draw cuts the area into horizontal
 * strips, and DrawStrip fills each one around its holes.
 */
#include "progression/dialogue/spotlight.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace tilenook {

// In strips that no hole begins or ends within.
void Spotlight::Draw(Painter& painter) {
  if (holes.empty()) return;
  const Rect all = LocalBounds();
  std::vector<float> cuts{all.min.y, all.max.y};
  for (const Rect& hole : holes) cuts.insert(cuts.end(), {hole.min.y, hole.max.y});
  std::sort(cuts.begin(), cuts.end());
  for (size_t i = 1; i < cuts.size(); ++i) {
    // Equal cuts, as from two holes of the same height, leave no strip.
    if (cuts[i - 1] < cuts[i]) DrawStrip(painter, {{all.min.x, cuts[i - 1]}, {all.max.x, cuts[i]}});
  }
}

void Spotlight::DrawStrip(Painter& painter, const Rect& strip) const {
  // The empty gap at the right edge makes the loop fill what lies beyond the last hole. For a
  // strip from 0 to 10 with holes 2 to 5 and 4 to 6, it paints 0 to 2 and 6 to 10.
  std::vector<std::pair<float, float>> gaps{{strip.max.x, strip.max.x}};
  for (const Rect& hole : holes) {
    if (hole.Overlaps(strip)) gaps.emplace_back(hole.min.x, hole.max.x);
  }
  std::sort(gaps.begin(), gaps.end());
  float x = strip.min.x;
  for (const auto& [from, to] : gaps) {
    if (x < from) painter.Quad(nullptr, {{x, strip.min.y}, {from, strip.max.y}}, {});
    x = std::max(x, to);
  }
}

}  // namespace tilenook
