/*
 * Holds the entries, the page position and the labels behind the log view; both page buttons and
 * each redraw end in TurnTo.
 */
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace tilenook {

class Label;
class PanelController;

// The recent log, kept in memory and shown a page at a time.
class LogOverlay : public Component {
 public:
  // Measured in bytes over all entries, without the line breaks that join them on a page.
  static constexpr size_t kMaxCharacterCount = 20000;

  static LogOverlay& Add(Node& parent);

  void AppendOverlayDebugText(std::string entry);
  void SetOverlayDebugText();
  void OverlayDebugTextNextPage() { TurnTo(page + 1); }
  void OverlayDebugTextPrevPage() { TurnTo(page - 1); }

  void SlideIn();
  PanelController& Slide() const;
  const std::deque<std::string>& Entries() const { return entries; }

 private:
  int PageCount() const;
  void TurnTo(int newPage);

  std::deque<std::string> entries;
  // The sum of the sizes in entries, so each push and pop has to adjust it.
  size_t characterCount = 0;
  int page = 0;
  bool followsEnd = true;
  Ref<Label> overlayDebugText;
  Ref<Label> pageNumber;
};

}  // namespace tilenook
