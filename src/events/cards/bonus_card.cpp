/*
 * Builds a card with its back and its face on top of each other and shows one at a time. Turn
 * fills the hidden face and starts Flip, which swaps the two halfway. The caller decides what the
 * card holds and whether it was won.
 */
#include "events/cards/bonus_card.h"

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "frame/rewards/regular_items.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

const Vec2 kCardSize{240, 340};
constexpr float kRevealTime = 0.35f;  // each half of a turn
constexpr float kGlowTime = 1.5f;
constexpr Color kMissed{0.82f, 0.78f, 0.82f, 1};

}  // namespace

BonusCard& BonusCard::Create(Node& parent, std::string name, Vec2 at, float degrees) {
  Node& node = Kit::AddGroup(parent, std::move(name), {at, kCardSize});
  node.SetLocalRotation(degrees);
  Kit::AddPicture(node, "Glow", {{}, {360, 460}}, "Events/cards/card_glow").GetNode().SetActive(false);
  Kit::AddPicture(node, "Unknown Card", {{}, kCardSize}, "Events/cards/card_back");
  Node& face = Kit::AddPicture(node, "Card BG", {{}, kCardSize}, "Events/cards/card_face").GetNode();
  Kit::AddIcon(face, "Icon", {{0, 14}, {170, 170}}, "");
  Kit::AddLabel(face, "Amount Text", {{0, -96}, {170, 76}}, Style::kOutlined.Sized(62));
  face.SetActive(false);
  return node.Add<BonusCard>();
}

void BonusCard::Turn(const std::string& item, bool won) {
  // Set before the animation, so that a click or a shake during the turn already finds the card
  // turned.
  isTurned = true;
  // Shows the first reward of the text, which must hold at least one.
  const RegularData reward = Utilities::ParseRegular(item).at(0);
  Node& face = GetNode().Child("Card BG");
  face.Child("Icon").Require<Image>().sprite = Kit::IconSprite(reward.texture);
  face.Child("Amount Text").Require<Label>().Show(reward.AmountString());
  // A single item goes without a number.
  face.Child("Amount Text").SetActive(reward.amount > 1);
  if (!won) face.Require<Image>().color = face.Child("Icon").Require<Image>().color = kMissed;
  StartRoutine(Flip(won));
}

void BonusCard::Shake(float delay) {
  if (!isTurned) TweenPunchRotation(GetNode(), 5, 0.8f, 5).SetDelay(delay);
}

Routine BonusCard::Flip(bool won) {
  Node& card = GetNode();
  Audio::PlaySound("Sounds/SFX/card_open");
  // The card narrows to zero width, so the swap of back and face that follows can't be seen.
  co_await TweenScaleX(card, 0, kRevealTime).SetEase(Ease::InSine);
  card.Child("Unknown Card").SetActive(false);
  card.Child("Card BG").SetActive(true);
  co_await TweenScaleX(card, 1, kRevealTime);
  // Cards that were not won end here, without sparkles or glow.
  if (!won) co_return;

  Kit::AddSparkleBurst(card, 20, 2.4f).Play();
  Node& glow = card.Child("Glow");
  glow.SetActive(true);
  glow.SetLocalScale(0.95f);
  // Breathes between 0.95 and full size for as long as the card exists.
  TweenScale(glow, 1, kGlowTime).SetLoops(kEndless, Loop::Yoyo);
}

}  // namespace tilenook
