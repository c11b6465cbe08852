/*
 * Keeps a bounded queue of log entries and draws one page of it. Appending drops the oldest
 * entries beyond the limit and redraws only while the node is active in the hierarchy, so whoever
 * brings the overlay up must also call SetOverlayDebugText, as SlideIn does. Page changes go
 * through TurnTo, which also decides whether later entries pull the view along.
 */
#include "frame/debug/log_overlay.h"

#include <fmt/format.h>

#include "engine/core/lists.h"
#include "ui/kit/buttons.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

constexpr int kEntriesPerPage = 22;
constexpr float kWiderThanAnyScreen = 4000;

}  // namespace

LogOverlay& LogOverlay::Add(Node& parent) {
  Node& node = Kit::AddLayer(parent, "Log Overlay");
  // Set off by the same distance as the slide below, so that sliding in ends at 0.
  node.GetRect().SetAnchoredPosition({-kWiderThanAnyScreen, 0});
  node.Add<PanelController>(PanelDirection::LEFT, kWiderThanAnyScreen).startInside = true;
  node.Require<PanelController>().isGlobal = true;
  node.Add<Image>(Palette::kNight.WithAlpha(0.88f)).tapTarget = false;
  node.SetActive(false);

  auto& log = node.Add<LogOverlay>();
  log.overlayDebugText = Kit::AddLabel(node, "Log", {}, Style::kOnDark.Sized(28).Left().Wrapped());
  log.overlayDebugText->GetRect().Stretch().SetOffsets({120, 130}, {-40, -30});
  log.overlayDebugText->alignment = Anchor::kTopLeft;
  log.pageNumber = Kit::AddLabel(node, "Page", {{0, 70}, {180, 60}, Anchor::kBottom}, Style::kOnDark);
  Kit::AddRoundButton(node, "previous_page", {{-150, 66}, {100, 100}, Anchor::kBottom}, Tone::Blue, "left",
                      [&log] { log.OverlayDebugTextPrevPage(); });
  Kit::AddRoundButton(node, "next_page", {{150, 66}, {100, 100}, Anchor::kBottom}, Tone::Blue, "right",
                      [&log] { log.OverlayDebugTextNextPage(); });
  return log;
}

PanelController& LogOverlay::Slide() const { return GetNode().Require<PanelController>(); }

void LogOverlay::SlideIn() {
  Slide().TweenIn();
  SetOverlayDebugText();
}

void LogOverlay::AppendOverlayDebugText(std::string entry) {
  // An entry longer than the whole limit is cut to it. The newest entry therefore always fits, and
  // the loop below stops before it would remove it.
  entry.resize(std::min(entry.size(), kMaxCharacterCount));
  characterCount += entry.size();
  entries.push_back(std::move(entry));
  // Whole entries go, so that no colour tag is cut in two.
  while (characterCount > kMaxCharacterCount) {
    characterCount -= entries.front().size();
    entries.pop_front();
  }
  if (GetNode().IsActiveInHierarchy()) SetOverlayDebugText();
}

void LogOverlay::SetOverlayDebugText() { TurnTo(followsEnd ? PageCount() - 1 : page); }

int LogOverlay::PageCount() const {
  // Rounds up, with one page for an empty log: 44 entries make 2 pages and 45 make 3.
  return std::max(1, (Count(entries) + kEntriesPerPage - 1) / kEntriesPerPage);
}

void LogOverlay::TurnTo(int newPage) {
  page = std::clamp(newPage, 0, PageCount() - 1);
  // Turning back from the last page stops the following, and reaching it again resumes it.
  followsEnd = page == PageCount() - 1;
  const auto first = entries.begin() + static_cast<ptrdiff_t>(page) * kEntriesPerPage;
  // The last page may be short: with 45 entries, page index 2 starts at entry 44 and holds one.
  const auto last = first + std::min<ptrdiff_t>(kEntriesPerPage, entries.end() - first);
  overlayDebugText->SetText(fmt::to_string(fmt::join(first, last, "\n")));
  pageNumber->Show(fmt::format("{}/{}", page + 1, PageCount()));
}

}  // namespace tilenook
