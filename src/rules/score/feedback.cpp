#include "rules/score/feedback.h"

#include "board/scene/audio_assistant.h"
#include "board/session/session_info.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/canvas_group.h"
#include "rules/level_rule.h"
#include "ui/kit/parts.h"

namespace tilenook {

void Feedback::Build(Node& parent) {
  Node& node = Kit::AddGroup(parent, "Feedback", {{0, 120}});
  Node& banner = Kit::AddGroup(node, "Banner", {});
  banner.SetActive(false);
  banner.Add<CanvasGroup>();
  Kit::AddRays(banner, "Rays", {.size = {620, 620}});

  auto& feedback = node.Add<Feedback>();
  feedback.text = Kit::AddLabel(banner, "Text", {.size = {980, 200}},
                                Style::kOutlined.Sized(128).Colored(Palette::kGold));
  feedback.animation = node.Add<ClipPlayer>().Add(
      Clip("Show")
          .Active("Banner", {{0, true}, {1.2f, false}})
          .Scale("Banner", {{0, 0.2f}, {0.3f, 1, Ease::OutBack}, {1.2f, 1.12f, Ease::Linear}})
          .Rotation("Banner/Text", {{0, -10}, {0.35f, 3, Ease::OutBack}})
          .Alpha("Banner", {{0.9f, 1}, {1.2f, 0}}));
}

void Feedback::Play(std::string_view name) {
  if (!main || main->animation->IsPlaying()) return;
  const std::vector<ScoreBonus>& entries = SessionInfo::current->rule->scoreBonus;
  const auto entry = std::ranges::find(entries, name, &ScoreBonus::name);
  if (entry == entries.end()) return;
  main->text->Show(Phrase(entry->text, ""));
  AudioAssistant::main->Shot(entry->clip);
  main->animation->Play();
}

}  // namespace tilenook
