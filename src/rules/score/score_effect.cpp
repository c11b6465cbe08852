#include "rules/score/score_effect.h"

#include "board/field/content_animator.h"
#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "ui/kit/style.h"

namespace tilenook {
namespace {

constexpr int kSortingOrder = 900;  // over the other effects
constexpr float kLargestGrowth = 1.5f;
constexpr float kLargeScore = 12;

}  // namespace

void ScoreEffect::Build(Node& node) {
  static const Clip rise = Clip("Effect")
                               .Scale("Canvas/Text", {{0, 0.3f}, {0.22f, 1, Ease::OutBack}})
                               .Y("Canvas/Text", {{0, 0}, {0.75f, 60, Ease::OutCubic}})
                               .Alpha("Canvas/Text", {{0.45f, 1}, {0.75f, 0}});
  Node& canvas = node.AddChild("Canvas");
  canvas.Add<WorldCanvas>("Effects", kSortingOrder).receivesTaps = false;
  auto& text = canvas.AddChild("Text").Add<Text>("", 44);
  text.GetRect().SetSize({240, 100});
  text.color = Color::White();
  text.outline = {Palette::kPlum, 6};
  node.Add<ContentAnimator>(std::vector{rise});
  node.Add<ScoreEffect>().label = text;
}

void ScoreEffect::ShowScore(Vec2 position, int score, ItemColor color, float scale,
                            const ScoreEffect* reference) {
  if (score < 1) return;
  static const ScoreEffect* const mainReference = Content::GetPrefab<ScoreEffect>();
  ScoreEffect& effect = Content::Emit(reference ? reference : mainReference);
  FieldAssistant::Adopt(effect.GetNode());
  effect.GetNode().SetPosition(position);
  effect.GetNode().SetLocalScale(scale);

  Text& label = *effect.label;
  label.SetText(std::to_string(score));
  label.fontSize *= Lerp(1.0f, kLargestGrowth, InverseLerp(1, kLargeScore, static_cast<float>(score)));
  if (ItemColorUtils::IsPhysicalColor(color))
    label.outline.color = Lerp(RealColors::Get(color), Palette::kNight, 0.45f);
  effect.Play();
}

}  // namespace tilenook
