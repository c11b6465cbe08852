/*
 * Runs routines on an Actor and by hand, and checks how long their waits last, how they end and
 * how failures spread. The routines append to the shared trace: "1" before a wait, the actor's
 * name after it, and "after" once an awaited routine has ended, so a missing piece shows where a
 * chain was cut. RunFrames and RunSeconds move time on between starting a routine and looking at
 * the trace.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include "engine/core/frame_time.h"
#include "engine/scene/node.h"
#include "support/expect_errors.h"
#include "support/frames.h"

namespace tilenook {
namespace {

std::string trace;

class Actor : public Component {
 public:
  Routine Steps(Action first, Wait wait) {
    // This may destroy the actor in the middle of the step. The next line touches only the global
    // trace, while Name() needs the actor and comes after the wait.
    Invoke(first);
    trace += "1";
    co_await wait;
    trace += Name();
  }

  Routine Around(Routine inner) {
    co_await inner;
    trace += "after";
  }
};

Actor& MakeActor(const std::string& name = "2") { return Node::Create(name).Add<Actor>(); }

Routine Throwing() {
  co_await NextFrame();
  throw std::runtime_error("expected");
}

TEST(Routine, FirstStepRunsInsideTheCallAndWaitsLastTheirTime) {
  // Game time runs at half speed: 0.5 scaled seconds take one real second or 60 frames, 0.5 real
  // seconds take 30. The last case needs 1.01 real seconds, 60.6 frames, and so ends in the 61st.
  Time::SetScale(0.5f);
  const std::pair<Wait (*)(), int> cases[] = {
      {NextFrame, 1},
      {EndOfFrame, 1},
      {[] { return WaitSeconds(0); }, 1},
      {[] { return WaitSeconds(0.5f); }, 60},
      {[] { return WaitRealSeconds(0.5f); }, 30},
      {[] { return WaitUntil([] { return true; }); }, 0},
      {[] { return WaitUntilTime(Time::Now()); }, 0},
      {[] { return WaitUntilTime(Time::Now() + 0.505); }, 61},
  };
  for (const auto& [makeWait, expectedFrames] : cases) {
    trace.clear();
    Actor& actor = MakeActor();
    const RoutineHandle handle = actor.StartRoutine(actor.Steps({}, makeWait()));
    EXPECT_TRUE(trace.starts_with("1"));
    int frames = 0;
    for (; handle.IsRunning(); ++frames) RunFrames();
    EXPECT_EQ(frames, expectedFrames);
    EXPECT_EQ(trace, "12");
  }
}

// The scheduler asks a waiting routine's condition in its place, which must not ask it twice when it is met.
TEST(Routine, AConditionIsAskedOnceAFrameAlsoInTheFrameThatMeetsIt) {
  Actor& actor = MakeActor();
  int asked = 0;
  // The condition holds for the fourth asking alone. A second asking in the same frame would make
  // it 5, and the routine would wait on for good.
  const RoutineHandle handle =
      actor.StartRoutine(actor.Steps({}, WaitUntil([&asked] { return ++asked == 4; })));
  RunFrames(5);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(asked, 4);  // at the start, and in each frame up to the one that met it
}

TEST(Routine, MayEndItselfOrItsOwnerMidStep) {
  const std::function<void(Actor&)> endings[] = {
      [](Actor& actor) { actor.GetNode().DestroyNow(); },     [](Actor& actor) { actor.GetNode().Destroy(); },
      [](Actor& actor) { actor.GetNode().SetActive(false); }, [](Actor& actor) { actor.RemoveNow(); },
      [](Actor& actor) { actor.StopAllRoutines(); },
  };
  for (const auto& end : endings) {
    trace.clear();
    Actor& actor = MakeActor();
    actor.StartRoutine(actor.Around(actor.Steps([&] { end(actor); }, WaitSeconds(0.1f))));
    RunSeconds(1);
    // The step under way still runs up to its wait and traces "1". Neither the rest of it nor the
    // routine around it may go on, even after a second.
    EXPECT_EQ(trace, "1");
  }
}

TEST(Routine, EndsWithItsObjectAndReleasesWhoeverAwaitsIt) {
  Actor& runner = MakeActor();
  Actor& subject = MakeActor();
  // The inner routine belongs to subject, but runner started the chain. When subject goes, the
  // name is never traced, yet runner's part resumes and adds "after".
  runner.StartRoutine(runner.Around(subject.Steps({}, WaitSeconds(0.1f))));
  subject.GetNode().Destroy();
  RunSeconds(1);
  EXPECT_EQ(trace, "1after");
}

TEST(Routine, AFailureEndsOnlyItsOwnChain) {
  Actor& actor = MakeActor();
  const RoutineHandle failing = actor.StartRoutine(actor.Around(Throwing()));
  actor.StartRoutine(actor.Steps({}, WaitSeconds(0.1f)));
  // The first asking, at the start, says no, so the throw comes from a later asking by the
  // scheduler and not from inside StartRoutine.
  actor.StartRoutine(actor.Steps({}, WaitUntil([calls = 0]() mutable -> bool {
                                   if (calls++ > 0) throw std::runtime_error("expected");
                                   return false;
                                 })));
  const ExpectErrors errors(2);
  RunSeconds(1);
  EXPECT_FALSE(failing.IsRunning());
  // Both calls of Steps trace "1", but only the timed one reaches its "2". The routine around
  // Throwing never gets to "after".
  EXPECT_EQ(trace, "112");
}

Routine Yielding(int value) { co_yield value; }

Routine Pipeline(Action midStep) {
  co_await Yielding(7);
  co_await NextFrame();
  midStep();
  co_yield 8;
}

TEST(Routine, HandSteppingSeesNestedYieldsAndSurvivesReplacement) {
  // Replaces the routine that is being stepped, so the old one must last until its step is over.
  Routine pipeline = Pipeline([&] { pipeline = Yielding(9); });
  std::vector<int> values;
  while (pipeline.Step()) values.push_back(pipeline.Yielded<int>() ? *pipeline.Yielded<int>() : 0);
  // The 7 comes up from the nested routine, and the first 0 is the wait for a frame. In the third
  // step the replacement takes over before the 8 is yielded, so the loop asks a routine that has
  // not begun and gets 0; its first step gives 9.
  EXPECT_EQ(values, (std::vector{7, 0, 0, 9}));
}

TEST(Timer, RunsWhileInactiveNeverInlineAndEndsWithItsOwner) {
  Actor& actor = MakeActor();
  int once = 0;
  int repeats = 0;
  actor.CallLater(0, [&] { ++once; });
  actor.CallRepeating(1, 1, [&] { ++repeats; });
  // Even a delay of zero leaves the call to a later frame.
  EXPECT_EQ(once, 0);
  actor.GetNode().SetActive(false);
  RunSeconds(3);
  actor.GetNode().Destroy();
  RunSeconds(3);
  EXPECT_EQ(once, 1);
  // Repeats fall at 1, 2 and 3 seconds while the node is inactive. The three seconds after its end
  // add none.
  EXPECT_EQ(repeats, 3);
}

}  // namespace
}  // namespace tilenook
