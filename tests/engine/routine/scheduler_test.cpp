/*
 * Checks in which frame, in what order and on which side of drawing the scheduler steps routines,
 * and when it lets go of them. Routines write to the shared trace through Note, which stamps each
 * entry with the frame count since firstFrame and with whether the frame was drawn. A test
 * therefore sets firstFrame and clears trace before it starts anything, and uses RunDrawnFrames
 * where the side of drawing matters. The expected strings are whole timelines, so an extra,
 * missing or late step shows up.
 */
#include "engine/routine/scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/frame_time.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace tilenook {
namespace {

std::string trace;
int64_t firstFrame = 0;

bool drawn = false;

// "what@3+" says that it happened in the third frame, after the frame was drawn.
void Note(const std::string& what) {
  trace += what + "@" + std::to_string(Time::FrameCount() - firstFrame) + (drawn ? "+ " : " ");
}

void RunDrawnFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Must be cleared before the tick, or steps that run ahead of drawing would carry the mark of
    // the frame before.
    drawn = false;
    FrameLoop::Tick(1.0 / kTestFps, [] { drawn = true; });
  }
  drawn = false;
}

// Notes when a routine's locals go: at its end, or with its frame.
struct Farewell {
  std::string name;
  ~Farewell() { Note(name + " gone"); }
};

class Actor : public Component {
 public:
  // Runs once, in the next frame, before the routines' turn.
  Action beforeRoutines;

  // The action is taken out before it is called, so it runs once and the member is already empty
  // if the call looks at it.
  void OnUpdate() override { Invoke(std::exchange(beforeRoutines, {})); }

  Routine Sleep() {
    // Lives in the routine's frame, so its note tells when the frame is given up, also if the
    // routine is stopped halfway.
    const Farewell farewell{"sleeper"};
    co_await WaitSeconds(0.1f);
    Note("woke");
    co_await EndOfFrame();
    Note("late");
  }

  Routine Late(std::string name) {
    co_await EndOfFrame();
    Note(name);
  }

  Routine Watch(RoutineHandle handle) {
    co_await handle;
    Note("released");
  }

  Routine Carry(Routine inner) {
    co_await inner;
    Note("carried");
  }

  Routine Count(int number) {
    Note(std::to_string(number));
    co_await WaitSeconds(0.05f);
    Note(std::to_string(number));
  }

  Routine Spawn(int count) {
    co_await WaitSeconds(0.05f);
    // Count notes its number before its first wait, so these notes appear inside the spawner's own
    // step.
    for (int i = 0; i < count; ++i) StartRoutine(Count(i));
    co_await WaitSeconds(0.05f);
    Note("spawner");
  }
};

Actor& MakeActor(const std::string& name) { return Node::Create(name).Add<Actor>(); }

// A routine of `subject` that `runner` started sleeps, and something happens to it from outside in the frame
// in which it is due, just before the routines' turn. `watcher` waits for its end.
struct Scene {
  Ref<Actor> runner = MakeActor("runner");
  Ref<Actor> subject = MakeActor("subject");
  Ref<Actor> watcher = MakeActor("watcher");
  // Members are set up in the order they are declared, so subject has to stand above this line.
  Routine sleeper = subject->Sleep();
  RoutineHandle handle;

  ~Scene() {
    for (const Ref<Actor>& actor : {runner, subject, watcher}) {
      // Some cases have already destroyed an actor at once, which leaves its Ref empty.
      if (actor) actor->GetNode().Destroy();
    }
    // Lets the destruction take effect before the next case starts counting its frames.
    RunFrames();
  }
};

TEST(Scheduler, ASleepingRoutineSeesWhatHappensToItMeanwhile) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> happen;
    std::string trace;
  };
  // The sleep of 0.1 seconds is due in frame 6. What takes effect at once frees the watcher in
  // that same frame, while the sleeper's locals go only after drawing. Destroy lets the frame run
  // to its end, so the sleeper still finishes and the watcher is released in frame 7. Awaiting,
  // restarting or stepping by hand must not make any step run twice.
  const Case cases[] = {
      {"nothing", [](Scene&) {}, "woke@6 late@6+ sleeper gone@6+ released@7 "},
      {"its handle stops it", [](Scene& scene) { scene.handle.Stop(); }, "released@6 sleeper gone@6+ "},
      {"a copy stops it", [](Scene& scene) { scene.sleeper.Stop(); }, "released@6 sleeper gone@6+ "},
      {"its owner goes", [](Scene& scene) { scene.runner->GetNode().Destroy(); },
       "woke@6 late@6+ sleeper gone@6+ released@7 "},
      {"its owner goes at once", [](Scene& scene) { scene.runner->GetNode().DestroyNow(); },
       "released@6 sleeper gone@6+ "},
      {"its owner is deactivated", [](Scene& scene) { scene.runner->GetNode().SetActive(false); },
       "released@6 sleeper gone@6+ "},
      {"its object goes", [](Scene& scene) { scene.subject->GetNode().Destroy(); },
       "woke@6 late@6+ sleeper gone@6+ released@7 "},
      {"its object goes at once", [](Scene& scene) { scene.subject->GetNode().DestroyNow(); },
       "released@6 sleeper gone@6+ "},
      {"another routine awaits it",
       [](Scene& scene) { scene.watcher->StartRoutine(scene.watcher->Carry(scene.sleeper)); },
       "woke@6 late@6+ sleeper gone@6+ released@7 carried@7 "},
      {"it is started again", [](Scene& scene) { scene.runner->StartRoutine(scene.sleeper); },
       "woke@6 late@6+ sleeper gone@6+ released@7 "},
      {"it is stepped by hand", [](Scene& scene) { EXPECT_TRUE(scene.sleeper.Step()); },
       "woke@6 late@6+ sleeper gone@6+ released@7 "},
  };
  for (const Case& test : cases) {
    firstFrame = Time::FrameCount();
    trace.clear();
    Scene scene;
    scene.handle = scene.runner->StartRoutine(scene.sleeper);
    scene.watcher->StartRoutine(scene.watcher->Watch(scene.handle));
    RunDrawnFrames(5);
    scene.watcher->beforeRoutines = [&] {
      test.happen(scene);
      // The test lets go of its own routine and handle, so that these cannot be what keeps the
      // sleeper's frame until after drawing. This comes after the event, which still uses both.
      scene.sleeper = {};
      scene.handle = {};
    };
    RunDrawnFrames(5);
    EXPECT_EQ(trace, test.trace) << test.what;
  }
}

TEST(Scheduler, StepsInTheOrderStartedAlsoWhenAStepStartsMore) {
  firstFrame = Time::FrameCount();
  trace.clear();
  Actor& actor = MakeActor("actor");
  actor.StartRoutine(actor.Count(100));
  actor.StartRoutine(actor.Spawn(20));
  actor.StartRoutine(actor.Count(200));
  RunFrames(10);
  // A wait of 0.05 seconds is 3 frames. In frame 3 the spawner stands between 100 and 200, so what
  // it starts is noted there as well.
  std::string expected = "100@0 200@0 100@3 ";
  for (int i = 0; i < 20; ++i) expected += std::to_string(i) + "@3 ";
  // The spawner began its second wait after the twenty had begun theirs, but it was started
  // earlier and so steps before them in frame 6.
  expected += "200@3 spawner@6 ";
  for (int i = 0; i < 20; ++i) expected += std::to_string(i) + "@6 ";
  EXPECT_EQ(trace, expected);
}

TEST(Scheduler, StepsAtTheEndOfTheFrameAfterOthersThatWaitedForItEndedUnstepped) {
  firstFrame = Time::FrameCount();
  trace.clear();
  Actor& actor = MakeActor("actor");
  Routine byHand = actor.Late("by hand");
  // The step stops at the wait for the end of the frame, so the routine is not finished when it is
  // dropped.
  EXPECT_TRUE(byHand.Step());
  byHand = {};
  actor.StartRoutine(actor.Late("stopped")).Stop();
  Actor& leaving = MakeActor("leaving");
  leaving.StartRoutine(leaving.Late("gone"));
  leaving.GetNode().DestroyNow();
  // Three routines have waited for the end of this frame and ended in three ways: dropped,
  // stopped, and gone with their node. None of them may note anything.
  RunDrawnFrames(1);
  actor.StartRoutine(actor.Late("late"));
  RunDrawnFrames(2);
  // The late one starts after frame 1 and steps after the drawing of frame 2, once and not again
  // in frame 3.
  EXPECT_EQ(trace, "late@2+ ");
}

}  // namespace
}  // namespace tilenook
