/*
 * Shows what the player stands to lose in a quest if the level is lost. Build lays two views over
 * each other on one stage, a jar with a count and a before-and-after pair of cards. UpdateView
 * reads stakes each time the page is enabled and shows at most one of them. Each press, and the
 * back key, returns to the previous page.
 */
#include "ui/level/w_progress_lose_info.h"

#include <fmt/format.h>

#include "board/level/level_data.h"
#include "board/scene/ui_assistant.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr int kLastMarker = 5;

// ShowStep finds the children by the names Marker and Step, so these must match.
void AddStep(Node& parent, std::string name, float x, Surface surface) {
  Node& card = Kit::AddSurface(parent, std::move(name), {{x, 0}, {290, 300}}, surface);
  Kit::AddPicture(card, "Marker", {{0, 48}, {190, 190}}, "AllScene/quest/cushions/glass_prize");
  Kit::AddLabel(card, "Step", {{0, -82}, {220, 90}}, Style::kNumber.Sized(76));
}

// The marker is the prize at stake, which grows along the quest.
void ShowStep(Node& card, int step, int marker) {
  card.Child("Step").Require<Label>().Show(std::to_string(step));
  // The scale runs from 0.6 at marker 0 to 1.0 at marker 5 and beyond; marker 3 gives 0.6 + 0.24 =
  // 0.84.
  card.Child("Marker").SetLocalScale(0.6f + 0.08f * static_cast<float>(std::min(marker, kLastMarker)));
}

}  // namespace

void WProgressLoseInfo::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1040, 860}, {"quest_at_risk_title", "Quest at risk!"}, false});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 110}, {880, 370}}, Surface::Inset);

  Node& jar = Kit::AddLayer(stage, "DaruvezIdadidero Progress");
  Kit::AddRays(jar, "Rays", {{-170, 0}, {400, 400}});
  Kit::AddPicture(jar, "Target", {{-170, 0}, {245, 320}}, "AllScene/quest/cookie_jar/jar_full");
  Kit::AddLabel(jar, "Step", {{160, 0}, {360, 150}}, Style::kNumber.Sized(110));
  daruvezIdadideroProgressContainer = jar;

  Node& bar = Kit::AddLayer(stage, "ZuvaruVuvoda Progress");
  AddStep(bar, "Before", -240, Surface::GoldCard);
  Kit::AddPicture(bar, "Arrow", {.size = {130, 130}}, "AllScene/AllScene/glyph_right").color =
      Palette::kCoral;
  AddStep(bar, "After", 240, Surface::Card);
  zuvaruVuvodaProgressContainer = bar;

  Kit::AddLabel(frame, "Description", {{0, -142}, {880, 110}}, Style::kBody,
                {"quest_at_risk_desc", "Losing will set your quest back."});
  Kit::AddButton(frame, "continue", {{0, -285}, {440, 150}}, Tone::Green, {"continue", "Continue"});
}

void WProgressLoseInfo::UpdateView() {
  const bool isNormal = LevelData::Instance().IsNormalLevel();
  // The jar goes first: with both quests running, the cards stay hidden, and on a level that is
  // not normal both views do.
  const bool showsJar = isNormal && stakes.daruvezIdadideroStep > 0;
  daruvezIdadideroProgressContainer->SetActive(showsJar);
  daruvezIdadideroProgressContainer->Child("Step").Require<Label>().Show(
      fmt::format("{} / {}", stakes.daruvezIdadideroStep, stakes.daruvezIdadideroTotal));

  const int step = stakes.zuvaruVuvodaStep;
  // A step of 0 hides the cards, so the -1 that After then holds is not seen.
  zuvaruVuvodaProgressContainer->SetActive(isNormal && !showsJar && step > 0);
  ShowStep(zuvaruVuvodaProgressContainer->Child("Before"), step, step / 2);
  ShowStep(zuvaruVuvodaProgressContainer->Child("After"), step - 1, step > 1 ? (step + 1) / 2 : 0);
}

void WProgressLoseInfo::Press(std::string_view /*button*/) { UIAssistant::main->ShowPreviousPage(); }

}  // namespace tilenook
