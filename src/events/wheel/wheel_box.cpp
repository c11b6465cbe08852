/*
 * Shows how far spins have filled the box and plays its opening. The count itself is kept by
 * FortuneWheel; UpdateBoxFill reads it, moves the gauge and then sets whether the box can be
 * clicked. A finished spin arrives as a spark through AddSpinFrom, and Open runs the animation
 * that ends in Claim, where the count is reset and the gems are paid.
 */
#include "events/wheel/wheel_box.h"

#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/rewards/regular_items.h"
#include "frame/utilities/interface.h"
#include "rules/hud/confetti.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

constexpr float TWEEN_FILL_DURATION = 0.75f;
constexpr float TWEEN_FADE_DURATION = 1.5f;
constexpr float kBeatSeconds = 0.3f;
constexpr float kSparkSeconds = 1;
constexpr float kWobbleDegrees = 15;
const Vec2 kSparkSwerve{3, 1.5f};
const Vec2 kBoxAt{0, 40};
const Vec2 kGaugeSize{480, 64};

ParticleSystem& AddGemBurst(Node& parent) {
  return parent.AddChild("Gems").Add<ParticleSystem>(ParticleSpec{.sprites = {"AllScene/icons/gem"},
                                                                  .burst = 14,
                                                                  .spread = 100,
                                                                  .lifetime = {0.8f, 1.2f},
                                                                  .speed = {6, 11},
                                                                  .size = {0.5f, 0.8f},
                                                                  .spin = {-200, 200},
                                                                  .gravity = 18,
                                                                  .playOnEnable = false});
}

}  // namespace

WheelBox& WheelBox::Create(Node& parent, Vec2 at) {
  Node& well = Kit::AddSurface(parent, "Box Well", {at, {560, 400}}, Surface::Inset);
  auto& box = well.Add<WheelBox>();
  box.boxCircleGlowRepeat = Kit::AddRays(well, "Glow", {kBoxAt, {460, 460}});
  Kit::AddTwinkle(*box.boxCircleGlowRepeat, 3);

  // The node's name is the one the controller's OnButtonClick compares with.
  Node& button = Kit::AddGroup(well, "box", {kBoxAt, {280, 280}});
  box.boxImg = Kit::AddPicture(button, "Picture", {.size = {280, 280}}, "Events/wheel/box").GetNode();
  box.boxButton = Kit::MakeButton(button);
  box.AddGauge();

  box.boxCircleGlow = Kit::AddSparkleBurst(button, 18, 2);
  box.gemPS = AddGemBurst(button);
  box.confettiPS = Kit::AddGroup(well, "Celebration", {kBoxAt});
  box.confettiPS->SetActive(false);
  AddConfetti(*box.confettiPS, {});
  return box;
}

void WheelBox::AddGauge() {
  ProgressBar& gauge = Kit::AddProgressBar(GetNode(), "Gauge", {{0, -142}, kGaugeSize});
  // The bar stays at its full value so that its fill spans the whole width; progress is shown by
  // the image's fillAmount instead.
  gauge.SetNormalizedValue(1);
  boxFill = gauge.GetNode().Child("Fill Area/Fill").Require<Image>();
  boxFill->fillAmount = 0;
  const float barWidth = kGaugeSize.x / FortuneWheel::BOX_TARGET;
  for (int i = 0; i < FortuneWheel::BOX_TARGET; ++i) {
    // Centres one icon in each fifth of the gauge: 480 / 5 is 96, which gives 48, 144, 240, 336
    // and 432.
    const Place place{{(static_cast<float>(i) + 0.5f) * barWidth, 0}, {50, 50}, Anchor::kLeft};
    barsRT.emplace_back(Kit::AddIcon(gauge.GetNode(), "Bar", place, "fortune_wheel").GetNode());
  }
}

void WheelBox::OnCreate() {
  shake = TweenPunchRotation(*boxImg, 8, 1, 6).SetLoops(kEndless);
  fade = TweenAlpha(*boxFill, 0.5f, TWEEN_FADE_DURATION).SetLoops(kEndless, Loop::Yoyo);
  // Needs the shake made above, which it rewinds. The box starts shut, and UpdateBoxFill opens it
  // to clicks if the saved count is already full.
  SetReady(false);
  UpdateBoxFill();
}

void WheelBox::SetReady(bool ready) {
  boxButton->interactable = ready;
  boxCircleGlowRepeat->SetActive(ready);
  if (ready) {
    Utilities::AddShimmerEffect(*boxImg, 1, 0.2f, 0.5f);
    shake.Play();
  } else {
    Utilities::RemoveShimmerEffect(*boxImg);
    // Rewinding, not just pausing, puts the box upright again.
    shake.Rewind();
  }
}

void WheelBox::UpdateBoxFill() {
  // A count of 3 out of 5 fills the gauge to 0.6.
  const float fill =
      InverseLerp(0, FortuneWheel::BOX_TARGET, static_cast<float>(FortuneWheel::CurrentClaimCount()));
  TweenFill(*boxFill, fill, TWEEN_FILL_DURATION).OnComplete([this] {
    // Waits for the gauge to arrive, so the box cannot be clicked while it still looks unfilled.
    SetReady(FortuneWheel::BoxCanClaim());
  });
}

void WheelBox::AddSpinFrom(Vec2 position) {
  Node& spark = Kit::AddPicture(GetNode(), "Spark", {}, "AllScene/AllScene/sparkle").GetNode();
  spark.SetPosition(position);
  ParticleSystem& trail = Kit::AddSparkleTrail(spark, {Palette::kGold, Color::White()});
  trail.Play();
  const Vec2 target = boxImg->Position();
  // The controller raises the count right after this call. The spark flies for a second, so
  // UpdateBoxFill reads the new count when it lands.
  TweenPath(spark, {target + kSparkSwerve, target}, kSparkSeconds).OnComplete([this, &spark, &trail] {
    spark.Require<Image>().SetEnabled(false);
    // The picture vanishes on landing, but the node stays for the longest particle lifetime so
    // that the trail can die away.
    DelayedCall(spark, trail.spec.lifetime.max, [&spark] { spark.Destroy(); });
    Audio::PlaySound("Sounds/SFX/prize_tween");
    boxCircleGlow->Play();
    UpdateBoxFill();
  });
}

Routine WheelBox::Open() {
  // Shuts the button first, so a second click cannot start the opening again.
  SetReady(false);
  fade.Rewind();
  TweenFill(*boxFill, 0, TWEEN_FADE_DURATION).SetEase(Ease::Linear);
  // Goes from the last icon to the first as the gauge drains. Five beats of 0.3 seconds make 1.5,
  // the length of the drain.
  for (auto bar = barsRT.rbegin(); bar != barsRT.rend(); ++bar) {
    Audio::PlaySound("Sounds/SFX/counter_tick");
    // Not awaited, so the icon and the box jump on the same beat.
    TweenPunchScale(**bar, 0.5f, kBeatSeconds);
    co_await TweenPunchScale(*boxImg, 0.15f, kBeatSeconds);
  }
  co_await TweenScale(*boxImg, 0.5f, kBeatSeconds);
  co_await TweenSequence(*boxImg)
      .Append(TweenRotation(*boxImg, kWobbleDegrees, kBeatSeconds / 3))
      .Append(TweenRotation(*boxImg, -kWobbleDegrees, kBeatSeconds / 3))
      .Append(TweenRotation(*boxImg, 0, kBeatSeconds / 3));
  co_await TweenScale(*boxImg, 1, kBeatSeconds);
  TweenPunchScale(*boxImg, 0.3f, kBeatSeconds);
  Claim();
}

void WheelBox::Claim() {
  Audio::PlaySound("Sounds/SFX/chest_open");
  // Switching the node off and on starts the confetti anew when a box was opened earlier on this
  // screen.
  confettiPS->SetActive(false);
  confettiPS->SetActive(true);
  gemPS->Play();
  // Weights 3, 3 and 1 give the two smaller prizes about three chances in seven each and the
  // largest about one.
  const char* reward = FortuneWheel::BOX_REWARD_LIST.at(FortuneWheel::RandomBoxReward());
  FortuneWheel::ClaimWheelBox();
  Utilities::AddRegular(Utilities::ParseRegular(reward), true, boxImg->Position());
  fade.Play();
  // Has to follow ClaimWheelBox: it reads the count, now 0, and so leaves the box shut.
  UpdateBoxFill();
  if (auto* hub = DecorSceneController::Find()) hub->UpdateView();
}

}  // namespace tilenook
