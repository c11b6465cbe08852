/*
 * Shows the running score as a ring that fills clockwise, three stars on its rim and a rolling
 * number. ScoreBar watches the star count each frame and raises onStarGet, to which the stars on
 * the rim respond; the number follows the score by itself. Ring and notches both measure against
 * the third star's score, so the fill reaches each notch just as its star is earned.
 */
#include "rules/score/score_bar.h"

#include "board/session/project.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "services/text_helpers.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

constexpr float kNotchRadius = 0.95f;  // of the parent's
constexpr float kRollSpeed = 0.3f;     // of the third star's score, a second

const SessionInfo& Level() { return *SessionInfo::current; }

// At least 1, so a design without a third star score does not lead to a division by zero.
float FullScore() { return static_cast<float>(std::max(Level().design.thirdStarScore, 1)); }

void AddStar(Node& rim, StarType star) {
  const std::string number = std::to_string(static_cast<int>(star));
  const Place place{.size = {72, 72}};
  Node& notch = Kit::AddPicture(rim, "Notch " + number, place, "AllScene/AllScene/star_inactive").GetNode();
  notch.Add<ScoreBarNotch>(star);
  Node& lit = Kit::AddPicture(notch, "Star", place, "AllScene/AllScene/star_active").GetNode();
  lit.Add<ClipPlayer>().Add(Clip("Get")
                                .Scale("", {{0, 0}, {0.25f, 2.1f, Ease::OutQuad}, {0.6f, 1, Ease::OutBounce}})
                                .Rotation("", {{0, -144}, {0.4f, 0, Ease::OutQuad}}));
  lit.Add<ScoreBarStar>(star);
}

}  // namespace

int StarScore(const LevelDesign& design, StarType star) {
  // Indexed by the value of the star, with None at 0; the order of the array must follow the enum.
  return std::array{0, design.firstStarScore, design.secondStarScore, design.thirdStarScore}.at(
      static_cast<int>(star));
}

void ScoreBar::Build(Node& dial) {
  const Place whole{.size = {240, 240}};
  Kit::AddPicture(dial, "Face", whole, "M3/hud/score_dial");
  Image& bar = Kit::AddPicture(dial, "Bar", whole, "M3/hud/score_ring");
  bar.fill = ImageFill::Clockwise;
  bar.GetNode().Add<ScoreBar>();
  Kit::AddLabel(dial, "Score", {{0, 0}, {116, 70}}, Style::kNumber.Sized(52)).GetNode().Add<ScoreCounter>();
  Node& rim = Kit::AddGroup(dial, "Stars", {.size = {196, 196}});
  for (const StarType star : {StarType::First, StarType::Second, StarType::Third}) AddStar(rim, star);
}

void ScoreBar::OnEnable() {
  // Set before the first update, so stars already earned when the bar appears are not announced
  // again.
  current = Level().GetStarCount();
  OnUpdate();
}

void ScoreBar::OnUpdate() {
  GetNode().Require<Image>().fillAmount = Clamp01(static_cast<float>(Level().GetScore()) / FullScore());
  if (Level().GetStarCount() <= current) return;
  current = Level().GetStarCount();
  // The count is above an earlier one here, so it is at least 1 and the index is valid. A leap
  // from 0 to 2 plays the second sound only.
  Audio::PlaySound(std::array{"Sounds/SFX/star_1", "Sounds/SFX/star_2", "Sounds/SFX/star_3"}.at(current - 1));
  onStarGet.Raise(Level().GetStar());
}

void ScoreBarNotch::OnEnable() {
  const float share = static_cast<float>(StarScore(Level().design, star)) / FullScore();
  const float radius = GetNode().Parent()->GetRect().Size().x / 2 * kNotchRadius;
  // Starts at the top and runs clockwise like the fill: a share of 0.25 gives 0 degrees, the right
  // side, and 0.5 gives -90, the bottom. On a rim 196 wide the radius is 98 * 0.95 = 93.1.
  GetNode().GetRect().SetAnchoredPosition(DirectionOf(90 - 360 * share) * radius);
}

void ScoreBarStar::OnCreate() {
  ScoreBar::onStarGet.Subscribe(*this, [this](StarType star) { OnStarGet(star); });
}

// Shows stars earned earlier at once, without the pop.
void ScoreBarStar::OnEnable() { GetNode().Require<Image>().SetEnabled(Level().GetStar() >= starType); }

// A star that was passed over in one leap lights up with the higher one.
void ScoreBarStar::OnStarGet(StarType star) {
  auto& image = GetNode().Require<Image>();
  // A star already lit does not pop again, and one that is hidden is left for OnEnable to light.
  if (star < starType || image.IsEnabled() || !GetNode().IsActiveInHierarchy()) return;
  image.SetEnabled(true);
  GetNode().Require<ClipPlayer>().Play();
}

// A digit first shown in play would be rasterised in that frame.
void ScoreCounter::OnCreate() {
  Project::onLevelStart.Subscribe(*this, [this] {
    GetNode().Require<Label>().RasteriseGlyphsAhead(Utilities::DigitsAndSeparator(), 1, 1);
  });
}

void ScoreCounter::OnEnable() { Show(static_cast<float>(Level().GetScore())); }

void ScoreCounter::OnUpdate() {
  const auto target = static_cast<float>(Level().GetScore());
  // The step grows with the level's full score: at 10,000 and a frame of 0.02 seconds it is 60
  // points. Unscaled time keeps the number rolling when game time is slowed or stopped.
  if (current != target) Show(MoveTowards(current, target, Time::UnscaledDelta() * FullScore() * kRollSpeed));
}

void ScoreCounter::Show(float score) {
  current = score;
  GetNode().Require<Label>().Show(Utilities::AddCommas(RoundToInt(current)));
}

}  // namespace tilenook
