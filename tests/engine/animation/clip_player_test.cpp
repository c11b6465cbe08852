/*
 * Checks how clips pose nodes over time when played by a ClipPlayer, a Skeleton or an Animator.
 * Most tests use a figure with an Icon child, slide the icon along x at an even pace so that its
 * position tells the clip's time, and advance the game with RunSeconds. Letters added to notes
 * record which calls ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "support/expect_errors.h"
#include "support/frames.h"

namespace tilenook {
namespace {

// When its node is switched on, gives its name to another node.
class HandsOver : public Component {
 public:
  Node* heir = nullptr;

 private:
  // After the exchange the path Icon leads to the heir, as this node is now called Retired.
  void OnEnable() override { heir->name = std::exchange(GetNode().name, "Retired"); }
};

class ClipTest : public testing::Test {
 protected:
  // Lasts one second, so x is from + (to - from) * t at time t.
  static Clip Slide(std::string name, float from, float to) {
    return Clip(std::move(name)).X("Icon", {{0, from}, {1, to, Ease::Linear}});
  }
  auto Note(char letter) {
    return [this, letter](Node&) { notes += letter; };
  }
  float X() const { return icon.LocalPosition().x; }

  Node& node = Node::Create("Figure");
  Node& icon = node.AddChild("Icon");
  std::string notes;
};

TEST_F(ClipTest, PlaysAtItsSpeedAndEndsOnTheLastKey) {
  auto& player = node.Add<ClipPlayer>().Add(Slide("Go", 1, 0.3f).Active("Icon", {{0, true}, {0.6f, false}}));
  player.speed = 2;
  player.unscaled = true;
  // Stops scaled time, so the player can advance only because it is unscaled.
  Time::SetScale(0);
  player.Play("Go");
  EXPECT_EQ(X(), 1);
  RunSeconds(0.25);
  // A quarter of a second at speed 2 reaches clip time 0.5, and 1 + (0.3 - 1) * 0.5 = 0.65. The
  // icon is still on, since its key comes at 0.6.
  EXPECT_NEAR(X(), 0.65f, 1e-4f);
  EXPECT_TRUE(icon.IsActive());
  RunSeconds(0.25);
  // Compared exactly: the end must land on the last key itself, whatever the length of the last
  // frame.
  EXPECT_EQ(X(), 0.3f);
  EXPECT_FALSE(icon.IsActive());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.NormalizedTime(), 1);
}

TEST_F(ClipTest, ChangingACopyLeavesTheOriginal) {
  const Clip original = Slide("Go", 0, 1);
  EXPECT_EQ(Clip(original).Lasting(5).Length(), 5);
  EXPECT_EQ(original.Length(), 1);
}

TEST_F(ClipTest, CallsFireOncePerLoopAndAQueuedClipFollowsTheLoopsEnd) {
  auto& player = node.Add<ClipPlayer>(std::vector{
      Slide("Idle", 0, 1).Call(0.5f, Note('b')).Call(0, Note('a')).Looping(), Slide("Jump", 5, 6)});
  player.onFinished.Subscribe(node, [&](const std::string& name) { notes += name; });
  // Sampling poses the icon without running calls, and the later Play starts from 0, so neither
  // the letters nor the time carry anything over.
  player.Sample("Idle", 0.75f);
  player.Play();
  RunSeconds(1.25);
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
  player.Queue("Jump");
  RunSeconds(2);
  // By 1.25 seconds a, b and a have run. The second b comes at 1.5, the loop ends at 2 without
  // starting over, and Jump ends at 3.
  EXPECT_EQ(notes, "ababIdleJump");
  EXPECT_EQ(X(), 6);
}

TEST_F(ClipTest, ACallMayThrowStartAnotherClipOrDestroyTheNode) {
  ExpectErrors errors(1);
  auto& player = node.Add<ClipPlayer>();
  // The first call throws, which is the one expected error, and the next still runs. Once that has
  // started Second, the remaining call of First is dropped.
  player.Add(Clip("First")
                 .Call(0.5f, [&](Node&) { player.Play("Missing"); })
                 .Call(0.5f, [&](Node&) { player.Play("Second"); })
                 .Call(0.5f, Note('x')));
  player.Add(Clip("Second")
                 .Call(0, Note('s'))
                 .Call(0.1f, [](Node& self) { self.DestroyNow(); })
                 .Call(0.1f, Note('x')));
  // Not tied to the node, so a finish reported after the node's destruction would still be noted.
  player.onFinished.Subscribe(Forever(), [&](const std::string& name) { notes += name; });
  player.Play();
  RunSeconds(1);
  EXPECT_EQ(notes, "s");
}

TEST_F(ClipTest, AnInterruptedClipLeavesNothingHalfWayAndHidingStopsPlayback) {
  auto& player = node.Add<ClipPlayer>(std::vector{
      Clip("Wobble").Rotation("Icon", {{0, 0}, {0.5f, 20}, {1, 0}}).Looping(), Slide("Land", 0, 1)});
  player.Play("Wobble");
  RunSeconds(0.5);
  player.Play("Land");
  // Wobble stopped at 20 degrees and Land has no rotation track, so the angle must be put back
  // when the clips change.
  EXPECT_EQ(icon.LocalRotation(), 0);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTest, SkinsAndTracksReachSpritesImagesAndGroups) {
  const std::string money = "AllScene/icons/money";
  const std::string gem = "AllScene/icons/gem";
  auto& body = node.Add<SpriteRenderer>();
  auto& image = icon.Add<Image>();
  auto& group = icon.Add<CanvasGroup>();
  auto& skeleton = node.Add<Skeleton>().AddSkin("rich", {{"Icon", money}});
  skeleton.SetSkin("rich");
  EXPECT_EQ(image.sprite, Resources::LoadSprite(money));

  skeleton.Add(Clip("Fade").Alpha("Icon", {{0, 1}, {1, 0}}).Picture("", {{0, money}, {0.4f, gem}}));
  skeleton.Sample("Fade", 0.5f);
  // A picture changes at its key without blending: 0.5 is past 0.4, so the gem shows.
  EXPECT_EQ(body.sprite, Resources::LoadSprite(gem));
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
  // The fade goes to the group alone; fading the image as well would apply it twice.
  EXPECT_EQ(image.Alpha(), 1);
}

// Tracks on one path that only pose share a search, but one that switches a node on runs hooks, which may
// change the tree, so the next searches again.
TEST_F(ClipTest, EachTrackPosesTheNodeThatItsPathLeadsToWhenItsTurnComes) {
  Node& heir = node.AddChild("Heir");
  icon.SetActive(false);
  icon.Add<HandsOver>().heir = &heir;
  // Play poses time 0 at once. The first track switches the icon on, which renames both nodes, so
  // the other two tracks reach the heir.
  node.Add<ClipPlayer>()
      .Add(Clip("Hand over").Active("Icon", {{0, true}}).X("Icon", {{0, 5}}).Scale("Icon", {{0, 2}}))
      .Play("Hand over");
  EXPECT_TRUE(icon.IsActive());
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(heir.LocalPosition().x, 5);
  EXPECT_EQ(heir.LocalScale().x, 2);
}

TEST_F(ClipTest, AnimatorFollowsTriggersAndClipEnds) {
  // A transition without a trigger is taken when its clip ends, and one without a source state can
  // be taken from elsewhere, as Fill is from Shut.
  auto& animator =
      node.Add<Animator>(std::vector{Clip("Shut"), Slide("Opening", 0, 1), Clip("Open"), Slide("Full", 7, 8)},
                         std::vector<Transition>{{"Shut", "Opening", "OpenJar"},
                                                 {"Opening", "Open"},
                                                 {"Open", "Shut", "CloseJar"},
                                                 {.to = "Full", .on = "Fill"}});
  animator.SetTrigger("CloseJar");  // waits until the jar is open
  animator.SetTrigger("OpenJar");
  RunSeconds(0.5);
  EXPECT_TRUE(animator.IsInState("Opening"));
  RunSeconds(1);
  // Opening ended after one second, and the CloseJar trigger kept since the start then led through
  // Open to Shut.
  EXPECT_TRUE(animator.IsInState("Shut"));

  animator.SetTrigger("Fill");
  RunSeconds(1.1);
  EXPECT_EQ(X(), 8);

  animator.speed = 0;
  animator.Play("Opening", 0.25f);
  RunSeconds(1);
  // With speed 0 the state stays where Play put it, a quarter of the way.
  EXPECT_EQ(X(), 0.25f);
}

}  // namespace
}  // namespace tilenook
