/*
 * Works out which stars a score has reached and shows them as nodes, an image or a picture.
 * StarJudge compares against the running session or the profile's best, while the picture for a
 * level comes from HowManyStars. All of it happens in OnEnable, so a later change of score waits
 * for the next enabling.
 */
#include "rules/score/score_stars.h"

#include "board/level/level_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "rules/score/score_bar.h"
#include "services/profile/user.h"

namespace tilenook {
namespace {

constexpr std::array kStars{StarType::First, StarType::Second, StarType::Third};

int BestScore(int level) { return CurrentUser::main ? CurrentUser::main->GetScore(level) : 0; }

}  // namespace

bool StarJudge::GetStar(StarType star) const {
  if (fromCurrentScore)
    return StarScore(SessionInfo::current->design, star) <= SessionInfo::current->GetScore();
  const LevelDesign& design = LevelDesign::selected.value();
  return StarScore(design, star) <= BestScore(design.number);
}

void StarImageActivator::OnEnable() { GetNode().Require<Image>().SetEnabled(GetStar(starType)); }

void ScoreStar::OnEnable() {
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(GetStar(kStars[i]));
}

int ScoreStarFromMemory::HowManyStars(int level) {
  const std::optional<LevelDesign> design = LevelData::Instance().GetDesign(level);
  if (!design) return 0;
  return static_cast<int>(std::ranges::count_if(
      kStars, [&](StarType star) { return BestScore(level) > StarScore(*design, star); }));
}

void ScoreStarFromMemory::OnEnable() {
  const int earned = HowManyStars(level);
  // At most three thresholds are counted, so the index stays within 0 to 2: two stars take
  // pictures[1]. With none earned, the null picture also switches the image off.
  const SpriteRef picture = earned > 0 ? pictures.at(earned - 1) : nullptr;
  if (auto* image = GetNode().Get<Image>()) {
    image->sprite = picture;
    image->SetEnabled(picture != nullptr);
  }
  if (auto* renderer = GetNode().Get<SpriteRenderer>()) renderer->sprite = picture;
}

}  // namespace tilenook
