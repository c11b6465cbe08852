/*
 * Checks when tweens, delayed calls and sequences change their target and in which order their
 * callbacks fire. Tests start tweens on a shared node, advance simulated time in frames, and then
 * read the node's transform and a string of letters that the callbacks have appended to. The order
 * of letters is therefore the order of events, and 'x' marks a callback that must not run.
 * Creating a tween runs nothing by itself; a frame has to pass first.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/frame_time.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/image.h"
#include "support/expect_errors.h"
#include "support/frames.h"

namespace tilenook {
namespace {

class TweenTest : public testing::Test {
 protected:
  // The action captures the fixture, not a copy of the string, so letters from different tweens
  // end up in one shared sequence.
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  float X() const { return node.LocalPosition().x; }

  Node& node = Node::Create("Target");
  std::string notes;
};

// Compares neighbouring samples 0.0005 apart. A tolerance of 0.02 allows a slope of up to 40, so
// steep elastic curves pass while a step fails. The loop covers the enum only as far as OutBounce.
TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (float t = 0; t < 1; t += 0.0005f) {
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.0005f), 0.02f)
          << "ease " << ease << " at " << t;
    }
  }
}

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactlyOnTimeEvenWhileInactive) {
  node.SetActive(false);
  const Tween tween = TweenLocalMove(node, {0.7f, 0.1f}, 1).OnComplete(Note('c'));
  TweenScale(node, 0.3f, 1).SetEase(Ease::OutElastic);
  RunSeconds(0.5);
  // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the distance.
  EXPECT_NEAR(X(), 0.7f * 0.75f, 1e-4f);
  RunSeconds(0.5);
  EXPECT_EQ(node.LocalPosition(), Vec2(0.7f, 0.1f));
  EXPECT_EQ(node.LocalScale(), Vec2(0.3f));
  EXPECT_FALSE(tween.IsActive());
  // The tween has finished, so its handle is inert: rewinding and playing it must not bring it
  // back, and the new callback stays unused.
  tween.Rewind().Play().OnComplete(Note('x'));
  RunSeconds(2);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ZeroLengthCompletesButNeverInline) {
  Time::SetScale(0);
  // The nested call is created while a frame is being processed, so it waits for the following
  // frame even with a delay of zero. That is why 'd' takes a second RunFrames.
  TweenLocalMoveX(node, 4, 0).OnComplete([&] { DelayedCall(0, Note('d')); });
  EXPECT_EQ(X(), 0);
  RunFrames();
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(notes, "");
  RunFrames();
  EXPECT_EQ(notes, "d");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsFrozen) {
  Time::SetScale(0);
  DelayedCall(0.1f, Note('s'));
  DelayedCall(0.1f, Note('u')).Unscaled();
  RunSeconds(1);
  EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelayExceptWithFrom) {
  TweenLocalMoveX(node, 20, 2).SetEase(Ease::Linear).SetDelay(1).OnStart(Note('s'));
  // From swaps the ends: y jumps to 9 even before the delay has passed, then travels back to the 0
  // it had at creation.
  TweenLocalMoveY(node, 9, 1).From().SetDelay(1);
  RunSeconds(0.5);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(node.LocalPosition(), Vec2(0, 9));
  node.SetLocalPosition({10, 9});
  RunSeconds(1.5);
  // The x tween reads its start after the delay, when x is already 10. At 2 s it is halfway
  // through its 2 s run: 10 + (20 - 10) / 2 = 15.
  EXPECT_EQ(node.LocalPosition(), Vec2(15, 0));
  EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenFromItsOwnCallback) {
  Node& other = Node::Create("Other");
  TweenMove(other, {1, 1}, 1).OnComplete(Note('x'));
  DelayedCall(other, 1, Note('x'));
  other.Destroy();
  // The target disappears during the tween's own update, so the completion that would follow in
  // the same step has to be dropped.
  TweenMove(node, {1, 1}, 0).OnUpdate([&] { node.DestroyNow(); }).OnComplete(Note('x'));
  RunSeconds(2);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayThrowOrKill) {
  ExpectErrors errors(2);
  // A throwing update callback does not stop its tween, so 'a' is still noted. A throwing setter
  // on the next line does end its tween: it would last 1 s and throw on many frames, yet it
  // accounts for a single one of the two errors.
  TweenScale(node, 2, 0).OnUpdate([] { throw std::runtime_error("update"); }).OnComplete(Note('a'));
  TweenNumber(node, 0, 1, 1, [](float) { throw std::runtime_error("set"); }).OnComplete(Note('x'));
  // Declared ahead of the tween so that the lambda can refer to it. The assignment is finished
  // before the first update, since tweens do not run inline.
  Tween self;
  self = TweenMove(node, {1, 1}, 0).OnUpdate([&] { self.Kill(); }).OnComplete(Note('x'));
  // Calls due in the same frame run in order of creation, so this one kills "later" just before
  // its turn.
  DelayedCall(0, [] { KillTweens("later"); });
  DelayedCall(0, Note('x')).SetId("later");
  DelayedCall(0, Note('b'));
  RunSeconds(2);
  EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, KillsByIdOrTargetAndSparesTheListed) {
  Node& kept = Node::Create("Kept");
  Node& label = Node::Create("Label");
  DelayedCall(1, Note('a')).SetId("global");
  TweenScale(kept, 2, 1).OnComplete(Note('b'));
  TweenSequence(node).AppendInterval(1).AppendCallback(Note('c')).SetId(label);
  TweenScale(node, 2, 1).OnComplete(Note('x'));
  DelayedCall(1, Note('x'));
  // An empty reference must match nothing. The delayed calls have no target either, and 'a' would
  // be lost if the two were treated as equal.
  EXPECT_FALSE(KillTweens(Ref<Node>()));
  KillAllTweensExcept({"global", kept, label});
  RunSeconds(1);
  EXPECT_EQ(notes, "abc");

  // The sequence belongs to another node, but killing by target also reaches the tweens inside it.
  TweenSequence(kept).Append(TweenLocalMoveX(node, 1, 1));
  EXPECT_TRUE(KillTweens(node));
  EXPECT_FALSE(IsTweening(node));
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, LoopsKeepTimeAcrossLongFrames) {
  int ticks = 0;
  DelayedCall(0.1f, [&] { ++ticks; }).SetLoops(kEndless);
  TweenLocalMoveX(node, 8, 1)
      .SetEase(Ease::Linear)
      .SetLoops(2, Loop::Yoyo)
      .OnLoop(Note('l'))
      .OnComplete(Note('c'));
  for (int i = 0; i < 5; ++i) FrameLoop::Tick(0.25);
  // Five frames of 0.25 s make 1.25 s, which holds twelve whole periods of 0.1 s. A frame may
  // contain several loops, and the remainder carries over.
  EXPECT_EQ(ticks, 12);
  // The second loop runs backwards and is a quarter done: 8 * 0.75 = 6.
  EXPECT_FLOAT_EQ(X(), 6);
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "llc");
}

TEST_F(TweenTest, SequenceOrdersItsPartsAndPassesOverDeadOnes) {
  Node& doomed = Node::Create("Doomed");
  TweenSequence(node)
      .Append(TweenLocalMoveX(node, 2, 1).OnComplete(Note('b')))
      .Join(TweenScale(doomed, 2, 2).OnComplete(Note('x')))
      .AppendInterval(1)
      .AppendCallback(Note('c'))
      .Append(TweenLocalMoveX(node, 4, 1).SetEase(Ease::Linear))
      .OnComplete(Note('d'));
  // The dead part still takes up its 2 s. The interval therefore runs from 2 to 3, 'c' fires at 3
  // and the last move runs from 3 to 4, which puts x at 3 after 3.5 s.
  doomed.Destroy();
  RunSeconds(2.9);
  EXPECT_EQ(notes, "b");
  RunSeconds(0.6);
  EXPECT_NEAR(X(), 3, 1e-4f);
  RunSeconds(0.5);
  EXPECT_EQ(notes, "bcd");
  EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, SequencesLoop) {
  for (const Loop type : {Loop::Restart, Loop::Yoyo}) {
    node.SetLocalPosition({0, 0});
    notes.clear();
    TweenSequence(node)
        .Append(TweenLocalMoveX(node, 2, 1).SetEase(Ease::Linear))
        .AppendCallback(Note('m'))
        .Append(TweenLocalMoveX(node, 10, 1).SetEase(Ease::Linear))
        .SetLoops(2, type);
    RunSeconds(2.5);
    // One pass lasts 2 s, so 2.5 s is half a second into the second. Restart is halfway from 0 to
    // 2, at 1, while Yoyo is halfway back from 10 to 2, at 6.
    EXPECT_NEAR(X(), type == Loop::Yoyo ? 6 : 1, 1e-3f);
    RunSeconds(1.5);
    EXPECT_EQ(X(), type == Loop::Yoyo ? 0 : 10);
    // Callbacks are skipped on the way back, hence a single 'm' for Yoyo.
    EXPECT_EQ(notes, type == Loop::Yoyo ? "m" : "mm");
  }
}

TEST_F(TweenTest, PunchSwingsBothWaysAndRewindsToRest) {
  node.SetLocalRotation(30);
  const Tween punch = TweenPunchRotation(node, 5, 0.8f, 5).SetLoops(kEndless, Loop::Yoyo);
  float low = 30, high = 30;
  punch.OnUpdate([&] {
    low = std::min(low, node.LocalRotation());
    high = std::max(high, node.LocalRotation());
  });
  RunSeconds(1);
  EXPECT_NEAR(high, 35, 0.2f);
  EXPECT_NEAR(low, 26.25f, 0.2f);
  // Rewind also pauses, so the rotation stays at exactly 30 until Play.
  punch.Rewind();
  RunSeconds(0.3);
  EXPECT_EQ(node.LocalRotation(), 30);
  punch.Play();
  RunFrames(2);
  EXPECT_GT(node.LocalRotation(), 30);
}

TEST_F(TweenTest, CurvedCoursesPassThroughTheirMiddles) {
  Node& hopper = Node::Create("Hopper");
  node.SetLocalRotation(710);
  TweenPath(node, {{2, 3}, {4, 0}}, 1).SetEase(Ease::Linear);
  TweenRotationShortest(node, 10, 1).SetEase(Ease::Linear);
  TweenLocalJump(hopper, {2, 0}, 0.5f, 1, 1);
  RunSeconds(0.5);
  EXPECT_LT(glm::distance(node.Position(), Vec2(2, 3)), 0.01f);
  // 710 degrees is the same heading as -10, so the short way to 10 is 20 degrees and passes 0 in
  // the middle.
  EXPECT_NEAR(node.LocalRotation(), 0, 0.01f);
  // No ease is set, yet x is exactly halfway at half time, so a jump does not take the usual
  // ease-out, which would put it at 1.5.
  EXPECT_LT(glm::distance(hopper.Position(), Vec2(1, 0.5f)), 0.01f);
  RunSeconds(0.5);
  EXPECT_EQ(node.Position(), Vec2(4, 0));
  EXPECT_EQ(hopper.Position(), Vec2(2, 0));
}

TEST_F(TweenTest, ColourAndFillBelongToTheComponentAndAlphaNeverOvershoots) {
  auto& image = node.Add<Image>(Color::Hex(0x336699));
  TweenAlpha(image, 0, 1).SetEase(Ease::OutBack);
  TweenFill(image, 0.4f, 0.5f);
  // These tweens are registered under the image, so killing by node finds none.
  EXPECT_FALSE(KillTweens(node));
  RunSeconds(0.7);
  // OutBack is past its end value at this moment, which would push alpha below zero; it has to be
  // held at 0.
  EXPECT_EQ(image.color, Color::Hex(0x336699).WithAlpha(0));
  EXPECT_EQ(image.fillAmount, 0.4f);
  image.RemoveNow();
  RunSeconds(1);
}

// Both parameters are taken by value so that they live in the coroutine's frame while it is
// suspended.
Routine SlideThen(Ref<Node> node, Action then) {
  co_await TweenAnchoredMoveX(*node, 50, 0.5f);
  then();
}

TEST_F(TweenTest, RoutineWaitsForIt) {
  node.GetRect().StartRoutine(SlideThen(node, Note('r')));
  RunSeconds(0.4);
  EXPECT_EQ(notes, "");
  RunSeconds(0.2);
  EXPECT_EQ(notes, "r");
  EXPECT_EQ(node.GetRect().AnchoredPosition().x, 50);
}

}  // namespace
}  // namespace tilenook
