/*
 * Lays a shimmering box over each given rectangle and takes the boxes back when the request ends.
 * A box in use lies beside what it covers and is listed under the request's id; a spare one is a
 * hidden child of the manager. Moving it between the two parents is what marks it as taken or
 * free.
 */
#include "services/feedback/loading_placeholder_manager.h"

#include "engine/core/frame_time.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/mask.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

constexpr float kSweepSeconds = 1;
constexpr float kShimmerWidth = 260;

void Cover(Node& placeholder, const RectTransform& covered) {
  // The copied anchors are relative to the parent, so both nodes must share one.
  placeholder.SetParent(covered.GetNode().Parent());
  placeholder.SetSiblingIndex(covered.GetNode().SiblingIndex() + 1);
  placeholder.GetRect()
      .SetAnchors(covered.AnchorMin(), covered.AnchorMax())
      .SetPivot(covered.Pivot())
      .SetSizeDelta(covered.SizeDelta())
      .SetAnchoredPosition(covered.AnchoredPosition());
  placeholder.SetLocalScale(1);
  placeholder.SetActive(true);
}

}  // namespace

void LoadingPlaceholder::Build(Node& root) {
  root.Add<Image>(Kit::SurfaceSprite(Surface::Inset));
  root.Add<Mask>();
  // Keeps a layout on the borrowed parent from giving the box a place of its own.
  root.Add<IgnoreLayout>();
  Image& shimmer = Kit::AddPicture(root, "Shimmer", {}, "AllScene/AllScene/shimmer");
  shimmer.mode = ImageMode::Stretch;
  root.Add<LoadingPlaceholder>().shimmer =
      shimmer.GetRect().SetAnchors(Anchor::kBottom, Anchor::kTop).SetSizeDelta({kShimmerWidth, 0});
}

// Not a tween: a reused placeholder has another width, and a scene change would end it.
void LoadingPlaceholder::OnUpdate() {
  elapsed = std::fmod(elapsed + Time::Delta(), kSweepSeconds);
  // The highlight starts and ends just outside the box: a width of 740 gives (740 + 260) / 2 =
  // 500, so it runs from -500 to 500.
  const float reach = (GetNode().GetRect().Size().x + kShimmerWidth) / 2;
  shimmer->SetAnchoredPosition({Lerp(-reach, reach, elapsed / kSweepSeconds), 0});
}

std::string LoadingPlaceholderManager::SetLoading(const std::vector<Ref<RectTransform>>& rectangles) {
  std::string id = std::to_string(++requestCount);
  for (const Ref<RectTransform>& rectangle : rectangles)
    Cover(*poolMap[id].emplace_back(TakePlaceholder()), *rectangle);
  return id;
}

void LoadingPlaceholderManager::StopLoading(const std::string& id) {
  // Taking the entry out makes a second call with the same id do nothing.
  const auto request = poolMap.extract(id);
  if (!request) return;
  for (const Ref<Node>& placeholder : request.mapped()) {
    if (!placeholder) continue;  // It went with the window that it lay in.
    placeholder->SetActive(false);
    placeholder->SetParent(GetNode());
  }
}

Node& LoadingPlaceholderManager::TakePlaceholder() {
  // Spares are inactive, so the search must include such nodes. Cover moves each one away before
  // the next is taken.
  if (auto* spare = GetNode().GetInChildren<LoadingPlaceholder>(Search::All)) return spare->GetNode();
  return GetNode().AddChild("Loading Placeholder", LoadingPlaceholder::Build);
}

}  // namespace tilenook
