/*
 * Builds the help page of an event inside a window frame and leaves its texts and picture empty;
 * Init then fills them through the references that Create stored.
 */
#include "events/common/w_event_help.h"

#include "ui/kit/parts.h"

namespace tilenook {
namespace {

const Vec2 kDefaultSize{1685, 980};

}  // namespace

WEventHelp& WEventHelp::Create(Node& window) {
  Node& frame = Kit::AddWindowFrame(window, {.size = kDefaultSize});
  auto& help = frame.Add<WEventHelp>();
  help.title = Kit::TitleOf(frame);
  Kit::AddRays(frame, "Rays", {{235, -10}, {380, 380}, Anchor::kLeft});
  help.img = Kit::AddPicture(frame, "Picture", {{235, -10}, {310, 310}, Anchor::kLeft}, "");
  help.desc = Kit::AddLabel(frame, "Description", {}, Style::kBody.Sized(36).Left());
  // Stretched between fixed margins, so the text area follows whatever size Init gives the frame.
  help.desc->GetRect().Stretch().SetOffsets({430, 100}, {-80, -120});
  return help;
}

void WEventHelp::Init(std::string titleText, std::string descText, std::optional<Vec2> size, SpriteRef spr) {
  GetNode().GetRect().SetSize(size.value_or(kDefaultSize));
  title->Show(std::move(titleText));
  desc->Show(std::move(descText));
  // Without a sprite the picture stays as it was.
  if (spr) img->sprite = std::move(spr);
}

}  // namespace tilenook
