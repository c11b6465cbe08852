/*
 * Lays out a player's card and fills it in two steps. InitWithData shows what the opener already
 * knows, but with the card hidden and a spinner on; UpdateView then replaces picture, name and
 * level. Neither makes the card visible again: containerCG and loadingSpinner are public, so that
 * is left to the caller.
 */
#include "services/profile/w_profile.h"

#include "engine/widgets/canvas_group.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kRowPitch = 70;

std::string OrDash(const std::string& text) { return text.empty() ? "-" : Markup::Literal(text); }

// The level takes the place of {0}: "12" gives "Level : 12" in the default text, and an empty
// level leaves only the caption.
std::string LevelCaption(std::string_view level) {
  return FillPhrase(GetTranslationText("level_caption", "Level : {0}"), level);
}

// A caption and a dash on the next free line.
Node& AddRow(Node& rows, std::string name, std::string caption) {
  // Counts the rows already there, so the panel may hold nothing but rows. The first lands at -20
  // - 70 * 0.5 = -55, the second at -125 and the sixth at -405, which still fits the panel's
  // height of 470.
  const float y = -20 - kRowPitch * (static_cast<float>(rows.ChildCount()) + 0.5f);
  Node& row = Kit::AddGroup(rows, std::move(name), {{0, y}, {600, kRowPitch}, Anchor::kTop});
  Kit::AddLabel(row, "Label", Kit::InReadingDirection({{-95, 0}, {410, 60}}), Style::kCaption.Left())
      .Show(std::move(caption));
  Kit::AddLabel(row, "Value", Kit::InReadingDirection({{210, 0}, {180, 60}}),
                Kit::InReadingDirection(Style::kHeading.Sized(42).Right()))
      .Show("-");
  return row;
}

}  // namespace

void WProfile::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1240, 760}, {"profile", "Profile"}});
  Node& card = Kit::AddLayer(frame, "Container");
  card.SetAsFirstSibling();
  containerCG = card.Add<CanvasGroup>();
  // A child of the frame, not of the card, so it stays visible while the card's alpha is 0.
  loadingSpinner = Kit::AddBusyTiles(frame, "Spinner", {0, -30});

  playerImage = Kit::AddPicture(card, "Picture", {{-350, 95}, {290, 290}}, "");
  Kit::AddPicture(card, "League Badge", {{-235, -5}, {110, 110}}, "AllScene/badges/league_1");
  playerName = Kit::AddLabel(card, "Name", {{-350, -110}, {380, 80}}, Style::kHeading);
  Kit::AddPicture(card, "Team Badge", {{-410, -215}, {110, 110}}, "AllScene/badges/team_1");
  Kit::AddLabel(card, "Team", {{-250, -215}, {180, 60}}, Style::kCaption.Left()).Show("-");

  Node& rows = Kit::AddSurface(card, "Rows", {{205, -25}, {680, 470}}, Surface::Inset);
  // Only this row's labels are kept for later; the rows below hold the dash that AddRow gave them.
  const Node& level = AddRow(rows, "Level", LevelCaption(""));
  levelLabel = level.Child("Label").Require<Label>();
  levelValue = level.Child("Value").Require<Label>();
  AddRow(rows, "Room", FillPhrase(GetTranslationText("current_room", "Current Room : {0}"), ""));
  AddRow(rows, "Played Since", GetTranslationText("played_since", "Played Since :"));
  AddRow(rows, "Last Login", GetTranslationText("last_login", "Last Login :"));
  AddRow(rows, "Members", GetTranslationText("team_members", "Members :"));
  AddRow(rows, "Required Level", GetTranslationText("team_required_level", "Required Level :"));
}

void WProfile::InitWithData(const std::any& data) {
  // Throws std::bad_any_cast if data holds another type.
  profileData = std::any_cast<const WProfileData&>(data);
  containerCG->alpha = 0;
  loadingSpinner->SetActive(true);
  playerImage->sprite =
      profileData.playerImage ? profileData.playerImage : Kit::WindowSprite("image_placeholder");
  playerName->Show(OrDash(profileData.playerName));
  levelValue->Show(OrDash(profileData.playerLevel));
}

void WProfile::UpdateView(const WProfileData& data) {
  profileData = data;
  // Unlike InitWithData, this puts in no dash or placeholder, so an empty name or a null picture
  // is passed on as it is.
  playerName->Show(Markup::Literal(data.playerName));
  levelLabel->Show(LevelCaption(Markup::Literal(data.playerLevel)));
  playerImage->sprite = data.playerImage;
}

}  // namespace tilenook
