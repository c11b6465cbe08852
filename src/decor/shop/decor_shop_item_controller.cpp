/*
 * Builds one tappable price bubble and plays its appearance and disappearance. Create makes the
 * node and its click handler, stores the decor row, has Build add the pictures, price and clip
 * player, and then places the whole at the row's icon position. Show and Hide afterwards drive the
 * same clip player, and its finish event switches the node off once the hide clip ends. Whether
 * the player can pay is asked of the coins manager when needed and is not stored.
 */
#include "decor/shop/decor_shop_item_controller.h"

#include "decor/decor_manager.h"
#include "decor/tables/client_room_data.h"
#include "engine/animation/clip_player.h"
#include "engine/core/strings.h"
#include "frame/core.h"
#include "frame/utilities/geometry.h"
#include "services/feedback/button_sound.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

constexpr const char* kShowClip = "ShowDecorShopBubble";
constexpr const char* kHideClip = "HideDecorShopBubble";
constexpr const char* kCanBuyClip = "CanBuyDecorShopBubble";
const Vec2 kSize{156, 168};

struct ArrowPose {
  std::string_view direction;
  float rotation;
  Vec2 anchor;
  Vec2 at;
};

// Case is ignored, and a direction that matches no entry, an empty one included, gets the "Down"
// pose. "left" gives a tail turned by -90 degrees, anchored at the left edge and pushed 11 units
// further out.
ArrowPose PoseFor(std::string_view direction) {
  const ArrowPose poses[] = {{"Down", 0, Anchor::kBottom, {0, -10}},
                             {"Up", 180, Anchor::kTop, {0, 10}},
                             {"Left", -90, Anchor::kLeft, {-11, 0}},
                             {"Right", 90, Anchor::kRight, {11, 0}}};
  for (const ArrowPose& pose : poses) {
    if (EqualsIgnoringCase(pose.direction, direction)) return pose;
  }
  return poses[0];
}

std::vector<Clip> Clips() {
  // The show clip grows the body from 0 to 1 and the hide clip takes it back to 0. Both scale
  // "Body" and not the root, so the root's own position and scale are left alone.
  return {Clip(kShowClip).Scale("Body", {{0, 0}, {0.3f, 1, Ease::OutBack}}),
          Clip(kHideClip).Scale("Body", {{0, 1}, {0.18f, 0, Ease::InBack}}),
          Clip(kCanBuyClip)
              .Y("Body", {{0, 0}, {0.7f, 12}, {1.4f, 0}})
              .Scale("Body/Notif", {{0, 1}, {0.7f, 1.14f}, {1.4f, 1}})
              .Looping()};
}

}  // namespace

std::string_view DecorCurrencyIcon() {
  return ClientRoomData::Instance().isSeasonalRoom ? "seasonal_coupon" : "money";
}

DecorShopItemController& DecorShopItemController::Create(Node& parent, DecorRowRef row, SpriteRef icon,
                                                         Action clickAction) {
  Node& node = Kit::AddGroup(parent, row->category + " Marker", {.size = kSize});
  Kit::MakeButton(node, [clickAction = std::move(clickAction)] {
    // Taps during a scene change are dropped before the sound, so the player hears nothing for a
    // tap that does nothing.
    if (Core::Instance().isLoadingScene) return;
    PlayClickSound();
    clickAction();
  });
  auto& bubble = node.Add<DecorShopItemController>();
  // The row must be in place before the next two calls: Build reads the price from it, and the
  // placing reads the icon's position and direction.
  bubble.decorData = std::move(row);
  bubble.Build(std::move(icon));
  bubble.UpdateDirectionAndPosition();
  return bubble;
}

void DecorShopItemController::Build(SpriteRef icon) {
  Node& body = Kit::AddGroup(GetNode(), "Body", {.size = kSize});
  arrow = Kit::AddPicture(body, "Arrow", {.size = {80, 68}}, "DecorScene/hub/bubble_tail").GetNode();
  Kit::AddPicture(body, "Bubble", {{0, -6}, {188, 204}}, "DecorScene/hub/bubble");
  Kit::AddPicture(body, "Icon", {{0, 25}, {104, 104}}, "").sprite = std::move(icon);

  const std::string price = Utilities::AddCommas(Decor().GetDecorPrice(*decorData));
  Kit::AddIcon(body, "Currency", {{-40, -50}, {48, 48}}, DecorCurrencyIcon());
  Kit::AddLabel(body, "Price", {{23, -50}, {80, 50}}, Style::kHeading.Sized(40)).Show(price);
  notif = Kit::AddPicture(body, "Notif", {{-10, -10}, {60, 60}, Anchor::kTopRight}, "DecorScene/hub/can_buy")
              .GetNode();

  bubbleAnimation = GetNode().Add<ClipPlayer>(Clips());
  bubbleAnimation->onFinished.Subscribe(*this, [this](const std::string& clip) {
    // The show clip ends through this event too, so the name is checked; without that a bubble
    // would vanish as soon as it had appeared.
    if (clip == kHideClip) GetNode().SetActive(false);
  });
}

// The hub's camera keeps a hundred interface units to the world unit at every screen shape.
void DecorShopItemController::UpdateDirectionAndPosition() {
  // The position is a text such as "1.5,-2", which at a hundred units to the world unit lands at
  // (150, -200).
  GetNode().GetRect().SetAnchoredPosition(Utilities::ToVector2(decorData->iconPosition) * kPixelsPerUnit);
  const ArrowPose pose = PoseFor(decorData->iconDirection);
  arrow->GetRect().SetAnchor(pose.anchor).SetAnchoredPosition(pose.at);
  arrow->SetLocalRotation(pose.rotation);
}

bool DecorShopItemController::IsAffordable() const {
  return Core::Instance().coinsManager->HasAmount(Decor().GetDecorPrice(*decorData));
}

// The node is activated first because an earlier Hide may have switched it off. The bobbing clip
// is queued, so it follows the growing one and does not replace it. The mark reflects the balance
// at this moment; a later change of money shows after the next Show.
void DecorShopItemController::Show() {
  GetNode().SetActive(true);
  bubbleAnimation->Play(kShowClip);
  notif->SetActive(IsAffordable());
  if (IsAffordable()) bubbleAnimation->Queue(kCanBuyClip);
}

void DecorShopItemController::Hide() {
  // A bubble that is off or already shrinking is left alone, so repeated calls do not restart the
  // clip.
  if (GetNode().IsActive() && !bubbleAnimation->IsPlaying(kHideClip)) bubbleAnimation->Play(kHideClip);
}

}  // namespace tilenook
