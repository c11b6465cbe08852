#include "rules/score/score_effect.h"

#include <fmt/format.h>

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "content/effects/effect_kit.h"
#include "engine/widgets/canvas_group.h"

namespace tilenook {
namespace {

constexpr int kSortingOrder = 900;  // over the other effects
constexpr float kDigitPitch = 0.36f;
constexpr float kPaleness = 0.6f;
// A single point shows small, and a score grows up to the large one.
constexpr float kSmallScale = 0.7f;
constexpr float kLargeScale = 1.35f;
constexpr float kLargeScore = 10;

}  // namespace

void ScoreEffect::Build(Node& node) {
  static const Clip rise = Clip(clipName)
                               .Scale("Label", {{0, 0.3f}, {0.22f, 1, Ease::OutBack}})
                               .Y("Label", {{0, 0}, {0.75f, 0.6f, Ease::OutCubic}})
                               .Alpha("Label", {{0.45f, 1}, {0.75f, 0}});
  node.AddChild("Label").Add<CanvasGroup>();
  node.Add<ContentAnimator>(std::vector{rise});
  node.Add<ScoreEffect>();
}

void ScoreEffect::ShowScore(Vec2 position, int score, ItemColor color, float scale,
                            const ScoreEffect* reference) {
  if (score < 1) return;
  static const ScoreEffect* const mainReference = Content::GetPrefab<ScoreEffect>();
  ScoreEffect& effect = Content::Emit(reference ? reference : mainReference, FieldAssistant::ShownFolder());
  FieldAssistant::Adopt(effect.GetNode());
  effect.GetNode().SetPosition(position);
  const float weight = InverseLerp(1, kLargeScore, static_cast<float>(score));
  effect.GetNode().SetLocalScale(scale * Lerp(kSmallScale, kLargeScale, weight));
  effect.SetScore(score, Lerp(RealColors::Get(color), Color::White(), kPaleness));
  effect.Play();
}

void ScoreEffect::SetScore(int score, Color tint) {
  const std::string digits = std::to_string(score);
  float x = -kDigitPitch * static_cast<float>(digits.size() - 1) / 2;
  for (const char digit : digits) {
    SpriteRenderer& picture = EffectKit::AddPicture(GetNode().Child("Label"), "Digit",
                                                    fmt::format("M3/effects/digit_{}", digit), kSortingOrder);
    picture.color = tint;
    picture.GetNode().SetLocalPosition({std::exchange(x, x + kDigitPitch), 0});
  }
}

}  // namespace tilenook
