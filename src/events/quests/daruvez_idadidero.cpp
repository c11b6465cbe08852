/*
 * Draws a quest as a jar that gains a layer of cookies with each step, beside a title panel
 * listing the rewards. Build creates both out of view; ShowJar sets the layers for the current
 * step and slides them in, and TweenOut sends them away again. SetOpen and AddBlock animate a new
 * step in between. The layers and the rows both follow TotalSteps, though layers are indexed from
 * 0 and steps count from 1.
 */
#include "events/quests/daruvez_idadidero.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "events/quests/quest_look.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"
#include "ui/level/w_head_start_booster.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

const Vec2 kJarSize{360, 400};
const Vec2 kShownAt{-240, 230};
// One jar height below the shown column's anchor at the bottom, with the same x, so the jar moves
// straight up and down.
const Vec2 kHiddenAt{kShownAt.x, -kJarSize.y};
const Vec2 kLidAt{0, 205};
const Vec2 kLidOpenAt{120, 300};
constexpr float kLayerHeight = 76;
constexpr float kAnimDuration = 0.3f;
constexpr float kTooltipGrowSeconds = 0.5f;
constexpr float kTitleY = 790;
constexpr float kTitleOutY = 1900;
constexpr float kRowHeight = 112;

int TotalSteps() { return QuestTotalSteps(QuestType::DaruvezIdadidero); }

Clip LidClip(std::string name, Vec2 from, Vec2 to, float turnFrom, float turnTo) {
  // The track name "lid" must stay the name of the picture that AddJar creates.
  return Clip(std::move(name))
      .Position("lid", {{0, from}, {kAnimDuration, to, Ease::OutCubic}})
      .Rotation("lid", {{0, turnFrom}, {kAnimDuration, turnTo, Ease::OutCubic}});
}

// Shared by AddStepRows and ShowJar, which finds a row again by this name.
std::string RowName(int step) { return fmt::format("Row {}", step); }

// The first step is the lowest, as in the jar.
void AddStepRows(Node& parent) {
  for (int step = 1; step <= TotalSteps(); ++step) {
    // Step 2 sits in the middle: steps 1, 2 and 3 land at -112, 0 and 112. The card is 4 lower
    // than its row, which leaves a gap.
    const Place place{{0, kRowHeight * static_cast<float>(step - 2)}, {400, kRowHeight - 4}};
    Node& row = Kit::AddSurface(parent, RowName(step), place, Surface::Card);
    Kit::AddBadge(row, "Number", {-148, 2}).Show(std::to_string(step));
    Node& holder = Kit::AddGroup(row, "Boosters", {{-56, 4}});
    QuestLook::LayOutRewards(holder, QuestRewards(QuestType::DaruvezIdadidero, step));
    holder.SetLocalScale(0.72f);
    // Replaces the positions with a plain row, 128 apart. The holder's scale applies to them too,
    // so on the card they are about 92 apart.
    for (Node* item : holder.Children())
      item->GetRect().SetAnchoredPosition(Vec2(128 * item->SiblingIndex(), 0));
  }
}

}  // namespace

void DaruvezIdadidero::Build(Node& node) {
  node.GetRect().Stretch();
  auto& view = node.Add<DaruvezIdadidero>();
  view.AddJar();
  view.AddTitlePanel();
}

void DaruvezIdadidero::ShowCustomHeadStartBooster() {
  auto& window = Windows().ShowWindow("Decor/WHeadStartBooster").Require<WHeadStartBooster>();
  window.HostQuest(QuestType::DaruvezIdadidero, false);
}

void DaruvezIdadidero::AddJar() {
  Node& node = Kit::AddGroup(GetNode(), "Jar Place", {kHiddenAt, kJarSize, Anchor::kBottomRight});
  daruvezIdadideroGO = node;
  Node& body = Kit::AddGroup(node, "cookie jar", {{}, kJarSize});
  Node& jar = Kit::AddPicture(body, "jar", {{}, kJarSize}, "AllScene/quest/cookie_jar/jar_back").GetNode();

  cookiesParent = Kit::AddGroup(jar, "cookies", {});
  for (int i = 0; i < TotalSteps(); ++i) {
    // The layers rise by 76 from -112, so the second is at -36 and the third at 40. They are 120
    // high and overlap.
    const Place place{{0, kLayerHeight * static_cast<float>(i) - 112}, {280, 120}};
    Node& layer = Kit::AddPicture(*cookiesParent, fmt::format("Block {}", i + 1), place,
                                  "AllScene/quest/cookie_jar/cookie_layer")
                      .GetNode();
    lines.emplace_back(layer);
  }
  // Added after the cookies, so that they show between the back and the front of the jar.
  Node& front =
      Kit::AddPicture(jar, "jar_front", {{}, kJarSize}, "AllScene/quest/cookie_jar/jar_front").GetNode();
  progressText = Kit::AddLabel(front, "Progress Text", {{0, -138}, {150, 60}}, Style::kOnDark);

  Kit::AddPicture(body, "lid", {kLidAt, {280, 120}}, "AllScene/quest/cookie_jar/jar_lid");
  // The jar starts with the lid closed. Open and Close are mirror images, so each begins where the
  // other ends, and SetOpen switches between them by trigger.
  lid = body.Add<Animator>(
      std::vector{Clip("Closed"), LidClip("Open", kLidAt, kLidOpenAt, 0, -50),
                  LidClip("Close", kLidOpenAt, kLidAt, -50, 0)},
      std::vector<Transition>{{.to = "Open", .on = "OpenJar"}, {.to = "Close", .on = "CloseJar"}});
  Kit::AddGroup(node, "Boosters", {{0, 150}});
}

void DaruvezIdadidero::AddTitlePanel() {
  Node& panel = Kit::AddSurface(GetNode(), "Title Container",
                                {{kShownAt.x, kTitleOutY}, {450, 540}, Anchor::kBottomRight}, Surface::Panel);
  titleContainerGO = panel;
  // Inactive until ShowJar is asked for the title.
  panel.SetActive(false);
  AddStepRows(Kit::AddGroup(panel, "All Step", {{0, -66}}));
  AddCountdown(panel, {0, 158}, 400);
  AddTitle(panel, {0, 254});
  AddRequirement(panel, {10, -580});
}

void DaruvezIdadidero::ShowJar(int step, bool showTitle) {
  // Stays false until the slide has ended.
  showJarDone = false;
  // Step is the number of finished steps: 2 shows the layers at 0 and 1.
  for (int i = 0; i < TotalSteps(); ++i) lines[i]->SetActive(i < step);
  ShowProgress(step);
  if (step == TotalSteps()) QuestLook::AddShine(*daruvezIdadideroGO);
  TweenAnchoredMove(*daruvezIdadideroGO, kShownAt, kAnimDuration).OnComplete([this] { showJarDone = true; });
  if (!showTitle) return;

  titleContainerGO->SetActive(true);
  // Rows are numbered from 1, so at step 0 there is none to turn gold.
  if (step > 0) {
    titleContainerGO->Child("All Step").Child(RowName(step)).Require<Image>().sprite =
        Kit::SurfaceSprite(Surface::GoldCard);
  }
  TweenAnchoredMoveY(*titleContainerGO, kTitleY, kAnimDuration);
}

void DaruvezIdadidero::ShowProgress(int step) {
  // Set in both cases, so the label also loses the gold if a lower step is shown later.
  progressText->SetStyle(step >= TotalSteps() ? Style::kOnDark.Colored(Palette::kGold) : Style::kOnDark);
  progressText->Show(fmt::format("{} / {}", step, TotalSteps()));
}

void DaruvezIdadidero::SetOpen(bool open) {
  Audio::PlaySound(open ? "Sounds/SFX/chest_open" : "Sounds/SFX/chest_close");
  lid->SetTrigger(open ? "OpenJar" : "CloseJar");
}

void DaruvezIdadidero::AddBlock(int index) {
  // The index counts from 0, and at() throws for one outside the jar before the plain access below
  // is reached.
  lines.at(index)->SetActive(true);
  // The layer springs from 0.3 of its size to full size in 0.6 seconds.
  TweenScale(*lines[index], 0.3f, 2 * kAnimDuration).From().SetEase(Ease::OutBack);
}

std::string DaruvezIdadidero::CountdownText(const std::string& timeLeft) const {
  return FillPhrase(Utilities::GetTranslationText("seasonal_decor_announcement_3", "Ends in {0}"), timeLeft);
}

void DaruvezIdadidero::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  // Built at the first click and then reused; the routine leaves it folded to zero height.
  if (!customTooltip) InitCustomTooltip();
  // Clicks while the help is open only make the sound, so two routines never pull at the same
  // scale.
  if (!tooltipRoutine.IsRunning()) tooltipRoutine = StartRoutine(TweenCustomTooltip());
}

// It unrolls over the list of steps.
void DaruvezIdadidero::InitCustomTooltip() {
  customTooltip = Kit::AddSurface(*titleContainerGO, "Help", {.size = {420, 354}}, Surface::Card);
  // With the pivot at the top the upper edge stays put and the card grows downwards.
  customTooltip->GetRect().SetPivot(Anchor::kTop).SetAnchoredPosition({0, 108});
  customTooltip->SetLocalScale({1, 0});
  Kit::AddLabel(*customTooltip, "Text", {.size = {370, 310}}, Style::kBody.Sized(36))
      .Show(QuestLook::HelpText(quest));
}

Routine DaruvezIdadidero::TweenCustomTooltip() {
  co_await TweenScaleY(*customTooltip, 1, kTooltipGrowSeconds);
  co_await WaitSeconds(QuestLook::kHelpSeconds);
  co_await TweenScaleY(*customTooltip, 0, kTooltipGrowSeconds);
}

Tween DaruvezIdadidero::TweenOut() {
  // A slide-in that is still running would otherwise pull the parts against the way out.
  for (const Ref<Node>& part : {titleContainerGO, daruvezIdadideroGO}) KillTweens(part);
  TweenAnchoredMoveY(*titleContainerGO, kTitleOutY, kAnimDuration).SetEase(Ease::InOutQuad).Unscaled();
  // Only the jar's tween is returned for the caller to follow; the title leaves over the same
  // duration.
  return TweenAnchoredMove(*daruvezIdadideroGO, kHiddenAt, kAnimDuration);
}

}  // namespace tilenook
