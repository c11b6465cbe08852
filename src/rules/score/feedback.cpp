#include "rules/score/feedback.h"

#include "board/scene/audio_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/canvas_group.h"
#include "rules/level_rule.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

// The banner grows from the one to the other as it shows; its swing past full size stays short of the end.
constexpr float kSmallest = 0.2f;
constexpr float kLargest = 1.12f;

}  // namespace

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
          .Scale("Banner", {{0, kSmallest}, {0.3f, 1, Ease::OutBack}, {1.2f, kLargest, Ease::Linear}})
          .Rotation("Banner/Text", {{0, -10}, {0.35f, 3, Ease::OutBack}})
          .Alpha("Banner", {{0.9f, 1}, {1.2f, 0}}));
}

void Feedback::OnCreate() {
  Project::onLevelStart.Subscribe(*this, [this] { MakeLettersAhead(); });
}

// Each size of a large outlined letter that the banner passes as it grows takes a good part of a frame to
// make, so the letters of every banner are made while the level is still behind the loading screen.
void Feedback::MakeLettersAhead() {
  for (const ScoreBonus& entry : SessionInfo::current->rule->scoreBonus) {
    text->Show(Phrase(entry.text, ""));
    text->MakeGlyphsAhead(kSmallest, kLargest);
  }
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
