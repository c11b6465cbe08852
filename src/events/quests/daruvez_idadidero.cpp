#include "events/quests/daruvez_idadidero.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "events/quests/quest_rewards.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

const Vec2 kJarSize{360, 400};
const Vec2 kShownAt{-230, 230};
const Vec2 kLidAt{0, 205};
const Vec2 kLidOpenAt{120, 300};
constexpr float kLayerHeight = 76;
constexpr float kAnimDuration = 0.3f;

int TotalSteps() { return QuestTotalSteps(QuestType::DaruvezIdadidero); }

Clip LidClip(std::string name, Vec2 from, Vec2 to, float turnFrom, float turnTo) {
  return Clip(std::move(name))
      .Position("lid", {{0, from}, {kAnimDuration, to, Ease::OutCubic}})
      .Rotation("lid", {{0, turnFrom}, {kAnimDuration, turnTo, Ease::OutCubic}});
}

}  // namespace

void DaruvezIdadidero::Build(Node& node) {
  node.GetRect()
      .SetAnchor(Anchor::kBottomRight)
      .SetSize(kJarSize)
      .SetAnchoredPosition({kShownAt.x, -kJarSize.y});
  auto& view = node.Add<DaruvezIdadidero>();
  Node& body = Kit::AddGroup(node, "cookie jar", {{}, kJarSize});
  Node& jar = Kit::AddPicture(body, "jar", {{}, kJarSize}, "AllScene/quest/jar_back").GetNode();

  view.cookiesParent = Kit::AddGroup(jar, "cookies", {});
  for (int i = 0; i < TotalSteps(); ++i) {
    const Place place{{0, kLayerHeight * static_cast<float>(i) - 112}, {280, 120}};
    Node& layer = Kit::AddPicture(*view.cookiesParent, fmt::format("Block {}", i + 1), place,
                                  "AllScene/quest/cookie_layer")
                      .GetNode();
    view.lines.emplace_back(layer);
  }
  Node& front = Kit::AddPicture(jar, "jar_front", {{}, kJarSize}, "AllScene/quest/jar_front").GetNode();
  view.progressText = Kit::AddLabel(front, "Progress Text", {{0, -138}, {150, 60}}, Style::kOnDark);

  Kit::AddPicture(body, "lid", {kLidAt, {280, 120}}, "AllScene/quest/jar_lid");
  view.lid = body.Add<Animator>(
      std::vector{Clip("Closed"), LidClip("Open", kLidAt, kLidOpenAt, 0, -50),
                  LidClip("Close", kLidOpenAt, kLidAt, -50, 0)},
      std::vector<Transition>{{.to = "Open", .on = "OpenJar"}, {.to = "Close", .on = "CloseJar"}});
  Kit::AddGroup(node, "Boosters", {{0, 150}});
}

void DaruvezIdadidero::ShowJar(int step) {
  showJarDone = false;
  for (int i = 0; i < TotalSteps(); ++i) lines[i]->SetActive(i < step);
  ShowProgress(step);
  TweenAnchoredMove(GetNode(), kShownAt, kAnimDuration).OnComplete([this] { showJarDone = true; });
}

void DaruvezIdadidero::ShowProgress(int step) {
  progressText->SetStyle(step >= TotalSteps() ? Style::kOnDark.Colored(Palette::kGold) : Style::kOnDark);
  progressText->Show(fmt::format("{} / {}", step, TotalSteps()));
}

void DaruvezIdadidero::SetOpen(bool open) {
  Audio::PlaySound(open ? "Sounds/SFX/chest_open" : "Sounds/SFX/chest_close");
  lid->SetTrigger(open ? "OpenJar" : "CloseJar");
}

void DaruvezIdadidero::AddBlock(int index) {
  lines.at(index)->SetActive(true);
  TweenScale(*lines[index], 0.3f, 2 * kAnimDuration).From().SetEase(Ease::OutBack);
}

}  // namespace tilenook
