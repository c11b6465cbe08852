/*
 * Builds a scrolling list of credits and counts taps on the window's title. AddCredits holds the
 * entries, AddSection turns each group into a heading with its lines, and the column layout stacks
 * them in the order they are added. The seventh tap on the title sets the cheat flag and opens the
 * debug panel if there is one.
 */
#include "ui/settings/w_credits.h"

#include <initializer_list>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "frame/core.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr int kDeveloperTaps = 7;
constexpr float kLineWidth = 980;

struct Credit {
  const char* name;
  const char* licence;
};

// Sets sizes but no positions for the heading and lines, as the list's layout places them.
void AddSection(Node& list, const Phrase& heading, std::initializer_list<Credit> credits) {
  Kit::AddLabel(list, "Heading", {.size = {kLineWidth, 84}},
                Style::kHeading.Sized(46).Colored(Palette::kCoral), heading);
  for (const Credit& credit : credits) {
    Node& line = Kit::AddGroup(list, credit.name, {.size = {kLineWidth, 54}});
    // Each line is split into halves 490 wide, centred at -245 and 245. The name is aligned to the
    // left edge and the licence to the right.
    const Vec2 half{kLineWidth / 2, 54};
    Kit::AddLabel(line, "Name", {{-half.x / 2, 0}, half}, Style::kHeading.Sized(36).Left()).Show(credit.name);
    Kit::AddLabel(line, "Licence", {{half.x / 2, 0}, half}, Style::kCaption.Sized(32).Right())
        .Show(credit.licence);
  }
}

void AddCredits(Node& list) {
  AddSection(list, {"credits_fonts", "Fonts"},
             {{"M PLUS 1", "SIL Open Font License 1.1"}, {"Noto Sans", "SIL Open Font License 1.1"}});
  AddSection(list, {"credits_instruments", "Instruments"}, {{"MuseScore General", "MIT License"}});
  AddSection(list, {"credits_libraries", "Libraries"},
             {{"Box2D", "MIT License"},
              {"CLI11", "BSD 3-Clause License"},
              {"curl", "curl License"},
              {"{fmt}", "MIT License"},
              {"FreeType", "FreeType License"},
              {"FriBidi", "GNU LGPL 2.1"},
              {"GLM", "MIT License"},
              {"HarfBuzz", "MIT License"},
              {"JSON for Modern C++", "MIT License"},
              {"libzip", "BSD 3-Clause License"},
              {"LZ4", "BSD 2-Clause License"},
              {"Ogg Vorbis", "BSD 3-Clause License"},
              {"OpenSSL", "Apache License 2.0"},
              {"pugixml", "MIT License"},
              {"SDL, SDL_image, SDL_mixer", "zlib License"}});
}

}  // namespace

void WCredits::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1220, 980}, {"credits", "Credits"}, true, {0, -35}});
  Kit::MakeButton(frame.Child("Title"), [this] { OnTitleTapped(); }).squashes = false;
  Kit::AddLabel(frame, "Game", {{0, -160}, {900, 100}, Anchor::kTop}, Style::kHeading.Sized(80))
      .Show(Settings::Text("productTitle"));

  Node& well = Kit::AddSurface(frame, "Well", {{0, -75}, {1070, 680}}, Surface::Inset);
  // Ten lines high, so that at rest no line is cut in half.
  Node& list = Kit::AddGroup(well, "List", {.size = {1040, 630}}).Add<ScrollView>(Axis::Vertical).Content();
  list.Add<ColumnLayout>();
  // The list grows with its lines, which gives the scroll view its full height to scroll through.
  list.Add<ContentFitter>(Fit::Height);
  AddCredits(list);
}

void WCredits::OnTitleTapped() {
  // The count has no time limit, and taps after the seventh do nothing more because the comparison
  // is for equality.
  if (++titleTaps != kDeveloperTaps) return;
  PlayClickSound();
  Settings::cheatActivate = true;
  // The flag above is set even when there is no panel to show.
  if (const auto& panel = Core::Instance().debugPanelController) panel->ShowPanelController();
}

}  // namespace tilenook
