/*
 * Runs a panel at the left edge with a strip of booster offers that turns its own pages. Build
 * makes the fixed parts, and Init fills the strip from the saved offer ids and starts a tick once
 * a second. The tick shows the time left, turns the page and, when the time is up, starts
 * RefreshOfferCor, which hides the panel, renews the offers and calls Init again. TweenIn and
 * TweenOut share one slide tween.
 */
#include "ui/booster_shop/booster_shop_controller.h"

#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "ui/balances/currency_managers.h"
#include "ui/booster_shop/booster_shop_item_container.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/level/w_head_start_booster.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr int kSlots = BoosterShopManager::OFFER_COUNT;
constexpr float kWidth = 450;
constexpr float kCardWidth = BoosterShopItemContainer::kWidth;
constexpr float kShownX = kWidth / 2;
constexpr float kHiddenX = -kWidth * kSlots;
constexpr float kSlideSeconds = 0.15f;
constexpr float kScrollSeconds = 0.3f;
// With one tick a second, a page stays for about three seconds.
constexpr int kTicksPerPage = 3;
constexpr Color kInactiveDot = Color::Hex(0x8d9297);
constexpr Color kActiveDot = Color::Hex(0x38ceff);

}  // namespace

void BoosterShopController::Build(Node& node) {
  node.GetRect().SetAnchor(Anchor::kLeft).SetSize({kWidth, 760}).SetAnchoredPosition({kHiddenX, 0});
  auto& shop = node.Add<BoosterShopController>();
  Node& body = Kit::AddSurface(node, "Booster Shop", {{8, -30}, {414, 740}}, Surface::Panel);
  shop.body = body;
  // Just the body is switched off. The controller sits on the outer node, so its tick does not
  // depend on the body being active.
  body.SetActive(false);
  Kit::AddRibbon(body, "Title", {{0, -18}, {430, 104}, Anchor::kTop},
                 {"booster_shop_title", "Weekend Deals"});
  shop.timeText = Kit::AddCounter(body, "Time", {{10, -108}, {240, 54}, Anchor::kTop}, "clock");
  // The top bar is away while the shop shows.
  shop.gemsText = Kit::AddCounter(body, "Gems", {{10, 92}, Kit::kCounterSize, Anchor::kTop}, "gem");
  // Gems can change by other ways than this shop, so the balance and the cards follow the
  // manager's event.
  Core::Instance().gemsManager->OnValueUpdated.Subscribe(shop, [&shop] { shop.ShowPrices(); });

  const Vec2 cardSize{kCardWidth, BoosterShopItemContainer::kHeight};
  ScrollView& strip = Kit::AddGroup(body, "Offers", {{0, -32}, cardSize}).Add<ScrollView>(Axis::Horizontal);
  shop.scrollRect = strip;
  strip.inertia = false;
  strip.Content().Add<RowLayout>();
  strip.Content().Add<ContentFitter>(Fit::Width);
  strip.onScrolled.Subscribe(shop, [&shop](float) { shop.UpdateIndicators(); });
  // Taking hold of the strip starts the page's time again, and letting go glides to the nearest
  // card.
  strip.onDragBegin.Subscribe(shop, [&shop] { shop.autoScrollCounter = 0; });
  strip.onDragEnd.Subscribe(shop, [&shop] { shop.ScrollTo(shop.CurrentScrollIndex()); });

  Node& dots = Kit::AddGroup(body, "Indicators", {{0, 58}, {200, 30}, Anchor::kBottom});
  dots.Add<RowLayout>(14);
  for (int i = 0; i < kSlots; ++i) {
    shop.allIndicatorImage.emplace_back(
        Kit::AddPicture(dots, "Dot", {.size = {28, 28}}, "AllScene/AllScene/page_dot"));
  }
}

void BoosterShopController::Init() {
  // Cards from an earlier call are removed, since Init runs again after a restock. The loop needs
  // DestroyNow to lower the child count at once, or it would not end.
  Node& strip = scrollRect->Content();
  while (strip.ChildCount() > 0) strip.Child(0).DestroyNow();
  // The list must hold an id for every slot, as at() throws when it is too short, and each id must
  // belong to a pack, as the result is dereferenced.
  const std::vector<std::string>& ids = SaveManager::privateData().boosterShopProgress.IdList;
  for (int slot = 0; slot < kSlots; ++slot) {
    BoosterShopItemContainer::Build(strip, *BoosterShopManager::FindPack(ids.at(slot)), slot);
  }
  // Gives the strip its new width now, before something scrolls it.
  Layout::Rebuild(strip);
  CallRepeating(1, 1, [this] { UpdateCooldown(); });
  // The first repeat comes after a second, so the time is shown once right away.
  UpdateCooldown();
}

int BoosterShopController::CurrentScrollIndex() const {
  // Rounds to the nearest card: an offset of 0.4 card widths gives 0 and 0.6 gives 1. The clamp
  // keeps an offset beyond either end on a real card.
  return std::clamp(RoundToInt(scrollRect->Offset() / kCardWidth), 0, kSlots - 1);
}

void BoosterShopController::UpdateIndicators() {
  for (int i = 0; i < kSlots; ++i)
    allIndicatorImage[i]->color = i == CurrentScrollIndex() ? kActiveDot : kInactiveDot;
}

void BoosterShopController::ScrollTo(int index) {
  scrollRect->GlideTo(static_cast<float>(index) * kCardWidth, kScrollSeconds);
}

void BoosterShopController::ShowPrices() {
  gemsText->Show(Core::Instance().gemsManager->GetValueText());
  for (auto* card : body->GetAllInChildren<BoosterShopItemContainer>()) card->UpdateView();
}

void BoosterShopController::TweenIn() {
  autoScrollCounter = 0;
  isShowing = true;
  body->SetActive(true);
  // The shop opens on the first card, wherever the strip was left.
  scrollRect->SetOffset(0);
  UpdateIndicators();
  ShowPrices();
  SlideTo(kShownX, {});
}

void BoosterShopController::TweenOut(Action onComplete) {
  // Cleared at once, so pages stop turning during the slide. The body stays on until the slide
  // ends, or the panel would vanish instead of moving out.
  isShowing = false;
  SlideTo(kHiddenX, [this, onComplete = std::move(onComplete)] {
    body->SetActive(false);
    Invoke(onComplete);
  });
}

void BoosterShopController::SlideTo(float x, Action onComplete) {
  // A slide still under way is stopped first, so that two tweens do not pull the node in different
  // directions.
  slide.Kill();
  slide = TweenAnchoredMove(GetNode(), {x, 0}, kSlideSeconds).SetEase(Ease::Linear).SetId("global");
  slide.OnComplete(std::move(onComplete));
}

void BoosterShopController::UpdateCooldown() {
  const double timeLeft = BoosterShopManager::SecondsToRestock();
  if (timeLeft <= 0) {
    StartRoutine(RefreshOfferCor());
    return;
  }
  // The order of the tests matters: the counter goes up just on ticks when the shop shows and the
  // strip is not held.
  if (isShowing && !scrollRect->IsDragging() && ++autoScrollCounter == kTicksPerPage) {
    autoScrollCounter = 0;
    // After the last card the remainder is 0, which leads back to the first.
    ScrollTo((CurrentScrollIndex() + 1) % kSlots);
  }
  timeText->Show(CooldownManager::GetCooldownTextFromTimeLeft(timeLeft));
}

Routine BoosterShopController::RefreshOfferCor() {
  // Stops the tick before the first wait, or the next second would start another refresh. Init
  // sets it going again.
  CancelCalls();
  TweenOut();
  // This is the tween that TweenOut has just stored. Waiting for it keeps the cards from changing
  // in view.
  co_await slide;
  // Comes before Init, which reads the offer ids from the record.
  BoosterShopManager::UpdateBoosterShopOfferData();
  Init();
  co_await WaitSeconds(1);
  // The window knows whether it is leaving, and the manager whether the shop is open today.
  auto* window = Scene::FindComponent<WHeadStartBooster>();
  // The shop is offered again just when its window exists and is the active one, not behind
  // another window.
  if (window && Windows().activeController == &window->Controller()) window->ShowBoosterShop();
}

}  // namespace tilenook
