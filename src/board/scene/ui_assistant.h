#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "board/kit/behaviour_assistant.h"
#include "board/scene/c_panel.h"
#include "engine/core/event.h"

namespace tilenook {

// Switches the match-3 interface between named pages, each a set of panels.
class UIAssistant final : public BehaviourAssistant<UIAssistant> {
 public:
  struct Page {
    bool HasTag(std::string_view tag) const;

    std::string name;
    std::vector<Ref<CPanel>> panels;
    std::vector<Ref<CPanel>> ignoring_panels;  // left as they are
    std::string soundtrack = "-";              // "-" keeps the music
    std::vector<std::string> tags;
    bool default_page = false;
    bool setTimeScale = false;
    float timeScale = 1;
  };

  static inline Event<> onScreenResize;
  static inline Event<const Page&> onShowPage;

  // Page changes are dropped while a panel animates: wait for this first where that matters.
  [[nodiscard]] static Wait WaitForPanels();

  // Unknown names are ignored.
  void ShowPage(const Page& page, bool immediate = false);
  void ShowPage(std::string_view name, bool immediate = false);
  void ShowPreviousPage();
  void SetPanelVisible(std::string_view name, bool visible, bool immediate = false);
  void FreezPanel(std::string_view name, bool value);
  void HideAll(bool immediate = false);

  // Null where there is none.
  Page* FindPage(std::string_view name);
  const Page* GetCurrentPage() const;
  const Page* GetDefaultPage() const;

  std::deque<Page> pages;
  std::vector<Ref<Node>> UImodules;  // the panels under these and under its own node are the ones it switches

 private:
  void OnCreate() override;
  CPanel* FindPanel(std::string_view name) const;

  std::vector<Ref<CPanel>> panels;
  std::deque<const Page*> history;
};

}  // namespace tilenook
