/*
 * Checks the copies of a template that are built ahead and handed out by Instantiate: that they
 * wake like new ones, when they are replaced and when they cannot be used. The counter builds
 * tells whether a copy was ready or had to be built, and trace shows the hooks. The fixture fills
 * the stock first and clears both afterwards, so the tests see just what they cause.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/frames.h"

namespace tilenook {
namespace {

std::string trace;

class Probe : public Component {
 private:
  // The name is read on waking, so it shows whether the caller's adjustment came first.
  void OnCreate() override { trace += "create" + Name() + " "; }
  void OnEnable() override { trace += "enable "; }
  void OnDestroy() override { trace += "destroy "; }
};

int builds = 0;

void BuildSpark(Node& node) {
  ++builds;
  node.Add<Probe>();
  node.AddChild("Glow").Add<Probe>();
}

class Spares : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Templates::Register({"Effects/Spark", BuildSpark, 2});
    Templates::Register({"Effects/Spray", BuildSpark, kSprays});
  }

  static constexpr int kSprays = 12;

  void SetUp() override {
    Templates::KeepSpares();
    trace.clear();
    // Must come after KeepSpares, whose own builds would be counted otherwise.
    builds = 0;
  }
};

TEST_F(Spares, ASpareWakesInTheCallAsANewCopyAndIsReplacedAFrameLater) {
  const Ref copy = Templates::Instantiate("Effects/Spark", nullptr, [](Node& node) {
    trace += "adjust ";
    node.name = "Spark";
  });
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(trace, "adjust createSpark createGlow enable enable ");
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(Scene::Find("Spark"), copy.Get());
  EXPECT_TRUE(copy->Child("Glow").IsActiveInHierarchy());

  RunFrames(2);
  EXPECT_EQ(builds, 1);
  // The replacement sleeps, so a search of the scene must not find it.
  EXPECT_EQ(Scene::Find("Spark(Clone)"), nullptr);
}

TEST_F(Spares, AfterABusyFrameNoneIsBuiltForAWhileAndThenAllAreReplaced) {
  constexpr int kHandedOut = 9;  // more than a few
  // Nine of the twelve spares go in one frame, so none has to be built in the call. Ten frames
  // later the count is still 0, and after 40 it is 9.
  for (int i = 0; i < kHandedOut; ++i) Templates::Instantiate("Effects/Spray");
  RunFrames(10);
  EXPECT_EQ(builds, 0);
  RunFrames(30);
  EXPECT_EQ(builds, kHandedOut);
}

TEST_F(Spares, OneDestroyedStaysGoneAndTheNextCopyIsAnotherObject) {
  const Ref first = Templates::Instantiate("Effects/Spark");
  const Ref glow = first->Child("Glow").Get<Probe>();
  first->Destroy();
  RunFrames();
  const Ref second = Templates::Instantiate("Effects/Spark");
  const Ref third = Templates::Instantiate("Effects/Spark");
  EXPECT_FALSE(first);
  EXPECT_FALSE(glow);
  // Two spares were ready, and with the replacement for the first there are again two, enough for
  // both calls.
  EXPECT_TRUE(second && third && second != third);
  EXPECT_EQ(builds, 1);  // The first was replaced at the end of its frame.
}

TEST_F(Spares, AnInterfaceParentGetsACopyBuiltWithItsRectangle) {
  Node& canvas = Node::Create("Canvas");
  canvas.GetRect();
  Node& copy = Templates::Instantiate("Effects/Spark", &canvas);
  // The spares were built without a rectangle above them, so this copy is built in the call.
  EXPECT_EQ(builds, 1);
  EXPECT_NE(copy.Child("Glow").FindRect(), nullptr);
}

TEST_F(Spares, TheyGoWithTheScene) {
  Scene::Register(1, "Next", [](Node& /*scene*/) {});
  Scene::Load(1);
  RunFrames(3);
  EXPECT_EQ(trace, "");  // Spares were never awake.
  Templates::Instantiate("Effects/Spark");
  // The spares left with the old scene and no new ones were made, so this copy had to be built in
  // the call.
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace tilenook
