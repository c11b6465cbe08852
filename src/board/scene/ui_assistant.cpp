/*
 * Decides which panels are visible by moving between named pages. OnCreate gathers the panels
 * once, ShowPage switches them for the new page and records it in history, and ShowPreviousPage
 * steps back through that. CPanel::uiAnimation gates both: a request made while a clip runs is
 * dropped, so a caller that needs the page awaits WaitForPanels first. History holds pointers into
 * pages, so a page must stay where it is once shown.
 */
#include "board/scene/ui_assistant.h"

#include "board/scene/audio_assistant.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr size_t kHistoryLength = 100;

}  // namespace

bool UIAssistant::Page::HasTag(std::string_view tag) const {
  return std::ranges::any_of(tags,
                             [tag](const std::string& own) { return EqualsIgnoringCase(Trim(own), tag); });
}

Wait UIAssistant::WaitForPanels() {
  return WaitWhile([] { return CPanel::uiAnimation > 0; });
}

void UIAssistant::OnCreate() {
  const auto collect = [this](Node& root) {
    for (CPanel* panel : root.GetAllInChildren<CPanel>(Search::All)) panels.emplace_back(panel);
  };
  collect(GetNode());
  // A canvas must be in UImodules by now; one registered later has its panels left out.
  for (const Ref<Node>& module : UImodules) collect(*module);
  // At the start of the next frame, when the canvases have their new size.
  Screen::resized.Subscribe(*this, [this] { CallLater(0, [] { onScreenResize.Raise(); }); });
}

void UIAssistant::ShowPage(const Page& page, bool immediate) {
  if (CPanel::uiAnimation > 0 || (!history.empty() && history.back() == &page)) return;
  history.push_back(&page);
  if (history.size() > kHistoryLength) history.pop_front();

  std::erase(panels, nullptr);
  // Works on a copy, so a change to panels while one is being switched cannot upset the loop.
  // Being listed wins over freez, which only keeps an unlisted panel from being hidden.
  for (const Ref<CPanel>& panel : std::vector(panels)) {
    if (Contains(page.panels, panel)) {
      panel->SetVisible(true, immediate);
    } else if (!Contains(page.ignoring_panels, panel) && !panel->freez) {
      panel->SetVisible(false, immediate);
    }
  }
  onShowPage.Raise(page);
  if (page.soundtrack != "-") AudioAssistant::main->PlayMusic(page.soundtrack);
  if (page.setTimeScale) Time::SetScale(page.timeScale);
}

void UIAssistant::ShowPage(std::string_view name, bool immediate) {
  if (const Page* page = FindPage(name)) ShowPage(*page, immediate);
}

void UIAssistant::ShowPreviousPage() {
  if (CPanel::uiAnimation > 0 || history.size() < 2) return;
  ShowPage(*history[history.size() - 2]);
  // ShowPage has just added the page again. From A, B, C it makes A, B, C, B, and dropping two
  // leaves A, B, with the shown page last.
  history.resize(history.size() - 2);
  if (Scene::Find("Pause")) Windows().ShowWindow("Game/WGiveUp");
}

void UIAssistant::SetPanelVisible(std::string_view name, bool visible, bool immediate) {
  if (CPanel* panel = FindPanel(name)) panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(std::string_view name, bool value) {
  if (CPanel* panel = FindPanel(name)) panel->freez = value;
}

void UIAssistant::HideAll(bool immediate) {
  for (const Ref<CPanel>& panel : panels) {
    if (panel) panel->SetVisible(false, immediate);
  }
}

CPanel* UIAssistant::FindPanel(std::string_view name) const {
  const auto found =
      std::ranges::find_if(panels, [name](const auto& panel) { return panel && panel->Name() == name; });
  return found == panels.end() ? nullptr : found->Get();
}

UIAssistant::Page* UIAssistant::FindPage(std::string_view name) {
  const auto found = std::ranges::find(pages, name, &Page::name);
  return found == pages.end() ? nullptr : &*found;
}

const UIAssistant::Page* UIAssistant::GetCurrentPage() const {
  // Before a page has been shown this is the default page, or null if none is marked.
  return history.empty() ? GetDefaultPage() : history.back();
}

const UIAssistant::Page* UIAssistant::GetDefaultPage() const {
  const auto found = std::ranges::find(pages, true, &Page::default_page);
  return found == pages.end() ? nullptr : &*found;
}

}  // namespace tilenook
