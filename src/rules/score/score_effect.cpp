#include "rules/score/score_effect.h"

#include <fmt/format.h>

#include <array>

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "content/effects/effect_kit.h"
#include "engine/storage/resources.h"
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
// The digits that each copy has built, asleep, as most scores have no more: a blast shows dozens of scores
// at once. A longer score adds the rest.
constexpr int kDigitsBuilt = 2;

// Kept for the whole run, as the atlases are.
const SpriteRef& DigitSprite(char digit) {
  static const auto& sprites = *new std::array<SpriteRef, 10>{[] {
    std::array<SpriteRef, 10> loaded;
    for (char digit = '0'; digit <= '9'; ++digit) {
      loaded.at(digit - '0') = Resources::LoadSprite(fmt::format("M3/effects/digit_{}", digit));
    }
    return loaded;
  }()};
  return sprites.at(digit - '0');
}

SpriteRenderer& AddDigit(Node& label) {
  SpriteRenderer& picture = EffectKit::AddPicture(label, "Digit", "M3/effects/digit_0", kSortingOrder);
  picture.GetNode().SetActive(false);
  return picture;
}

}  // namespace

void ScoreEffect::Build(Node& node) {
  static const Clip rise = Clip(clipName)
                               .Scale("Label", {{0, 0.3f}, {0.22f, 1, Ease::OutBack}})
                               .Y("Label", {{0, 0}, {0.75f, 0.6f, Ease::OutCubic}})
                               .Alpha("Label", {{0.45f, 1}, {0.75f, 0}});
  Node& label = node.AddChild("Label");
  label.Add<CanvasGroup>();
  for (int i = 0; i < kDigitsBuilt; ++i) AddDigit(label);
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
  Node& label = GetNode().Child("Label");
  float x = -kDigitPitch * static_cast<float>(digits.size() - 1) / 2;
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
    SpriteRenderer& picture =
        i < label.ChildCount() ? label.Child(i).Require<SpriteRenderer>() : AddDigit(label);
    picture.sprite = DigitSprite(digits[i]);
    picture.color = tint;
    picture.GetNode().SetLocalPosition({std::exchange(x, x + kDigitPitch), 0});
    picture.GetNode().SetActive(true);
  }
}

}  // namespace tilenook
