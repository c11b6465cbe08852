/*
 * Keeps two bars at the upper and lower edge of the active area while a level runs. The level's
 * start launches a routine that sizes the bars once, snaps them into place and then glides them
 * each frame towards rows read afresh from the session.
 */
#include "board/field/deep_level_edges.h"

#include <limits>

#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

constexpr float kCellsPerSecond = 9;

}  // namespace

void DeepLevelEdges::Initialize() {
  Project::onLevelStart.Subscribe(*this, [this] { StartRoutine(FollowActiveArea()); });
  Project::onLevelEnd.Subscribe(*this, [this] { GetNode().SetActive(false); });
}

Routine DeepLevelEdges::FollowActiveArea() {
  const float width =
      static_cast<float>(SessionInfo::current->activeArea.Width()) * Project::main->slot_offset;
  top->SetLocalScale({width, 1});
  bottom->SetLocalScale({width, 1});
  // An infinite step puts both bars in place at once; only later changes of the area are seen as a
  // glide.
  Approach(std::numeric_limits<float>::infinity());
  while (true) {
    co_await NextFrame();
    Approach(kCellsPerSecond * Project::main->slot_offset * Time::UnscaledDelta());
  }
}

void DeepLevelEdges::Approach(float step) {
  const auto move = [step](Node& edge, int row) {
    edge.SetPosition(
        MoveTowards(edge.Position(), {0, static_cast<float>(row) * Project::main->slot_offset}, step));
  };
  // Row r spans r to r + 1 times slot_offset, so the upper bar needs one row more than the lower.
  move(*top, SessionInfo::current->activeArea.Up() + 1);
  move(*bottom, SessionInfo::current->activeArea.Down());
}

}  // namespace tilenook
