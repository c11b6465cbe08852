/*
 * Checks when component hooks run as nodes are built, switched off and on, destroyed or replaced
 * by a scene load, and that references to destroyed objects stay empty. Components write their
 * hooks and labels to the shared trace, and TakeTrace returns and empties it, so an expectation
 * covers just what happened since the last call. RunFrames sits between actions and checks,
 * because starting, updating and the delayed Destroy wait for a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/expect_errors.h"
#include "support/frames.h"

namespace tilenook {
namespace {

std::string trace;

std::string TakeTrace() { return std::exchange(trace, ""); }

class Probe : public Component {
 public:
  explicit Probe(std::string label) : label(std::move(label)) {}

  Action whenUpdated;
  Action whenDestroyed;

 private:
  void Note(const std::string& hook) { trace += hook + label + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnUpdate() override { Invoke(whenUpdated); }
  void OnDestroy() override {
    Note("destroy");
    Invoke(whenDestroyed);
  }

  std::string label;
};

// The root and its child are active and get A and B. C sits on an inactive child, so a trace that
// names C shows a hook reaching a sleeping node. "built" comes last to show that no hook runs
// while the tree is being put together.
void BuildPair(Node& node) {
  node.Add<Probe>("A");
  node.AddChild("Child").Add<Probe>("B");
  node.AddChild("Hidden").SetActive(false);
  node.Child("Hidden").Add<Probe>("C");
  trace += "built ";
}

TEST(Lifecycle, HooksRunInOrderAndFollowAncestors) {
  Templates::Register({"Folder/Pair", BuildPair});
  // A specimen is built but never woken, so no create or enable follows.
  Templates::Specimen("Folder/Pair");
  EXPECT_EQ(TakeTrace(), "built ");

  const Ref node = Templates::Instantiate("Folder/Pair");
  EXPECT_EQ(node->name, "Pair(Clone)");
  EXPECT_EQ(TakeTrace(), "built createA createB enableA enableB ");

  // Switched off before its first frame, so no start has run yet. The starts come in a frame after
  // it is switched on again, and the second frame shows that they come once.
  node->SetActive(false);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "disableA disableB ");
  EXPECT_EQ(Scene::Find("Child"), nullptr);

  node->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "enableA enableB startA startB ");

  node->Destroy();
  // Destroy leaves the node in place until the frame runs, so the reference still holds here.
  EXPECT_TRUE(node);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "disableA disableB destroyA destroyB ");
}

TEST(Lifecycle, ADeadRefStaysDeadWhenItsSlotIsReused) {
  const Ref<Node> node = Node::Create("Old", BuildPair);
  const Ref<Component> probe = node->Child("Child").Get<Probe>();
  node->Destroy();
  RunFrames();
  // Builds the same kind of tree again, so that new objects can take the places of the old ones.
  // The old references must not come to mean these.
  Node::Create("New", BuildPair);
  EXPECT_FALSE(node);
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Name(), std::logic_error);
}

TEST(Lifecycle, RefsStayRightWhileTheNumberOfObjectsGrowsManyTimesOver) {
  EXPECT_FALSE(Ref<Node>());
  const Ref<Node> first = Node::Create("First");
  const Ref<Node> kept = Node::Create("Kept");
  std::vector<Ref<Node>> many;
  // References made before the growth have to hold through it, and the destroyed first must not
  // come back to life.
  for (int i = 0; i < 5000; ++i) many.emplace_back(Node::Create("Many"));
  first->Destroy();
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept && many.front() && many.back());
}

// Counts its copies that have been freed.
class Freed : public Component {
 public:
  ~Freed() override { ++count; }
  static inline int count = 0;
};

TEST(Lifecycle, WhatIsDestroyedAtOnceIsFreedOverSeveralFramesFromTheNextOn) {
  constexpr int kDestroyed = 64;
  // The destroying happens in the first frame and frees nothing yet. The second frees at least one
  // but fewer than 16 of the 64, and eight more frames free the rest.
  for (int i = 0; i < kDestroyed; ++i) Node::Create("Doomed").Add<Freed>().GetNode().Destroy();
  RunFrames();
  EXPECT_EQ(Freed::count, 0);
  RunFrames();
  EXPECT_GT(Freed::count, 0);
  EXPECT_LT(Freed::count, kDestroyed / 4);
  RunFrames(8);
  EXPECT_EQ(Freed::count, kDestroyed);
}

TEST(Lifecycle, HooksMayThrowOrDestroyWhatIsBeingWalked) {
  Node& parent = Node::Create("Parent", BuildPair);
  Probe& child = parent.Child("Child").Require<Probe>();
  // A comes first in the update, so its exception must not keep B's update from running.
  parent.Require<Probe>().whenUpdated = [] { throw std::runtime_error("expected"); };
  child.whenUpdated = [&] { child.GetNode().DestroyNow(); };
  // The chain runs from inside the update: the child destroys itself, and its destroy hook takes
  // the parent with it.
  child.whenDestroyed = [&] { parent.DestroyNow(); };
  TakeTrace();

  // Two frames but one error, because the parent is gone before it could throw again.
  const ExpectErrors errors(1);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "startA startB disableB destroyB disableA destroyA ");
}

class Updater : public Component {
 public:
  explicit Updater(std::string label) : label(std::move(label)) {}

 protected:
  void OnUpdate() override { trace += "update" + label + " "; }

  std::string label;
};

// Overrides nothing itself, so it is updated only if an inherited override counts too.
class InheritedUpdater : public Updater {
 public:
  using Updater::Updater;
};

class LateUpdater : public Component {
 public:
  explicit LateUpdater(std::string label) : label(std::move(label)) {}
  void OnLateUpdate() override { trace += "late" + label + " "; }

 private:
  std::string label;
};

// What a frame traces once the node has slept through a whole frame and woken again.
std::string TraceAfterSleeping(Node& node) {
  node.SetActive(false);
  // Without a frame in between, the node would keep its old place in the order, as the test below
  // shows.
  RunFrames();
  node.SetActive(true);
  RunFrames();
  // Drops what the waking frame traced, so the result holds one ordinary frame.
  TakeTrace();
  RunFrames();
  return TakeTrace();
}

TEST(Lifecycle, EachFrameHookReachesWhatOverridesItInTheOrderOfEnabling) {
  Node& first = Node::Create("First", [](Node& node) { node.Add<Updater>("A"); });
  Node::Create("Second", [](Node& node) {
    node.Add<LateUpdater>("B");
    node.Add<InheritedUpdater>("C");
    // Has an update hook with no action set, so it must leave nothing in the trace of a later
    // frame.
    node.Add<Probe>("D");
  });
  RunFrames();
  TakeTrace();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "updateA updateC lateB ");

  // Off and on within one frame keeps A ahead of C. A whole frame asleep moves it behind C.
  first.SetActive(false);
  first.SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "updateA updateC lateB ");
  EXPECT_EQ(TraceAfterSleeping(first), "updateC updateA lateB ");
}

TEST(Lifecycle, TheDestroyedAreNeverUpdatedAgainAndOneThatSleptRejoinsLast) {
  // A few destroyed leave entries behind in the lists; many destroyed at once are dropped together.
  for (const int destroyed : {3, 200}) {
    Node& first = Node::Create("First", [](Node& node) { node.Add<Updater>("A"); });
    Node& second = Node::Create("Second", [](Node& node) { node.Add<Updater>("B"); });
    std::vector<Ref<Node>> doomed;
    for (int i = 0; i < destroyed; ++i)
      doomed.emplace_back(Node::Create("Doomed", [](Node& node) { node.Add<Updater>("X"); }));
    RunFrames();
    for (const Ref<Node>& node : doomed) node->Destroy();
    RunFrames();
    // Drops the frame in which the doomed nodes go, so what follows holds only updates made after
    // that.
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "updateA updateB ") << destroyed;

    EXPECT_EQ(TraceAfterSleeping(first), "updateB updateA ") << destroyed;
    // The next round expects just its own A and B, so these have to leave first.
    first.Destroy();
    second.Destroy();
    RunFrames();
  }
}

TEST(Scene, ALoadIsHeldUntilAllowedAndSparesKeptNodes) {
  Scene::Register(1, "Next", [](Node& scene) {
    scene.AddChild("First").Add<Probe>("A");
    scene.AddChild("Second").Add<Probe>("B");
  });
  const Ref old = Node::Create("Old");
  const Ref kept = Node::Create("Kept");
  kept->KeepAcrossScenes();

  const auto load = Scene::Load(1);
  // Holds the load just short of taking over, however many frames pass, and the old scene lives on
  // meanwhile.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::kHeld);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  // The builder adds children to the node it is given, but in the loaded scene they stand at the
  // top with no parent.
  EXPECT_EQ(Scene::Find("Second")->Parent(), nullptr);
  // Both nodes are created before either is enabled, and the starts follow in the same frame.
  EXPECT_EQ(trace, "createA createB enableA enableB startA startB ");
}

}  // namespace
}  // namespace tilenook
