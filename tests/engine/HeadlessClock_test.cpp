#include "engine/HeadlessClock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// What happened, in which frame and at what time: the same list under both clocks.
struct Event {
  std::string what;
  long long frame;
  double time;
  bool operator==(const Event&) const = default;
};
void PrintTo(const Event& event, std::ostream* out) {
  *out << '"' << event.what << "\" in frame " << event.frame << " at " << event.time << " s";
}

std::vector<Event>* journal = nullptr;
float tweened = 0.0f;  // set by a long tween, read by a behaviour
void Note(const std::string& what) {
  if (journal) journal->push_back({what, Time::frameCount, Time::time});
}

class Doomed : public Behaviour {
 public:
  void OnDestroy() override { Note("destroyed"); }
};

class Host : public Behaviour {
 public:
  void Start() override { Note("start"); }
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Space)) Note("space, tweened to " + std::to_string(tweened));
  }
};

Routine Scaled() {
  co_await WaitSeconds{0.5f};
  Note("scaled 0.5");
  co_await WaitRealSeconds{0.3f};
  Note("real 0.3");
}

Routine Frames() {
  for (int i = 0; i < 3; ++i) {
    co_await NextFrame{};
    Note("next frame");
  }
}

Routine Waiting(bool* flag) {
  WaitUntil raised{[flag] { return *flag; }};
  co_await raised;
  Note("flag seen");
  WaitUntil never{[] { return false; }, 0.25f};
  co_await never;
  Note("timed out");
}

// Reads a tween's clock between frames, as a condition does in every frame passed.
Routine Watching(tween::TweenPtr watched) {
  WaitUntil played{[watched] { return watched->Elapsed() >= 0.15f; }};
  co_await played;
  Note("the long tween played 0.15 s");
}

// Routines, tweens, a sequence, a delayed destruction and a key press, with
// the game's time running at a third of real time.
std::vector<Event> Play(bool skipIdle, long long* framesRun) {
  testsupport::ResetStatics();
  std::vector<Event> events;
  journal = &events;
  HeadlessClock clock(1.0f / 60.0f, skipIdle);
  Time::timeScale = 1.0f / 3.0f;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  clock.Advance();
  bool flag = false;
  host->StartCoroutine(Scaled());
  host->StartCoroutine(Frames());
  host->StartCoroutine(Waiting(&flag));
  tween::Float(0.0f, 1.0f, 0.2f, [](float) {})->SetDelay(0.1f).OnStart([] { Note("tween starts"); }).OnComplete([&flag] {
    Note("tween ends");
    flag = true;
  });
  auto sequence = tween::MakeSequence();
  sequence->AppendInterval(0.15f).AppendCallback([] { Note("sequence callback"); });
  sequence->Append(tween::Float(0.0f, 1.0f, 0.1f, [](float) {}));
  sequence->SetUpdate(true).OnComplete([] { Note("sequence ends"); });
  // Loops and a callback inside a sequence, and a value read in a frame that runs.
  auto looped = tween::MakeSequence();
  auto thrice = tween::Float(0.0f, 1.0f, 0.1f, [](float) {});
  thrice->SetLoops(3);
  looped->Append(thrice);
  looped->Insert(0.05f, tween::Float(0.0f, 1.0f, 0.4f, [](float) {}));
  looped->AppendCallback([] { Note("after the loops"); });
  looped->SetDelay(0.2f);
  tween::TweenPtr slowest = tween::Float(0.0f, 10.0f, 2.5f, [](float value) { tweened = value; });
  slowest->SetEase(tween::Ease::Linear);
  host->StartCoroutine(Watching(slowest));
  // A child of a running sequence that is given something to call every frame later on.
  auto slow = tween::Float(0.0f, 1.0f, 2.0f, [](float) {});
  tween::MakeSequence()->Append(slow);
  int slowUpdates = 0;
  Destroy(GameObject::Create("doomed")->AddComponent<Doomed>()->gameObject(), 0.4f);
  clock.AdvanceFor(1.0);
  // What the tweens moved is in place for whoever looks between frames.
  Note("a second on, tweened to " + std::to_string(tweened));
  slow->OnUpdate([&slowUpdates] { ++slowUpdates; });
  Input::TapKey(KeyCode::Space);
  clock.Advance();
  clock.AdvanceFor(2.0);
  Note("updates of the late child: " + std::to_string(slowUpdates));
  *framesRun = clock.framesRun();
  journal = nullptr;
  testsupport::ResetStatics();
  return events;
}

TEST(HeadlessClock, PassingIdleFramesRunsTheSameStepsInTheSameFramesAsEveryFrame) {
  long long everyFrame = 0, skipping = 0;
  const std::vector<Event> fixed = Play(false, &everyFrame);
  const std::vector<Event> skipped = Play(true, &skipping);
  EXPECT_EQ(fixed.size(), 18u);
  EXPECT_EQ(skipped, fixed);
  // 3 s of frames of which a handful hold work.
  EXPECT_EQ(everyFrame, 182);
  EXPECT_LT(skipping, 30);
}

TEST(HeadlessClock, WithNothingDueTheTimePassesIdleAndAdvanceSaysSo) {
  testsupport::ResetStatics();
  HeadlessClock clock;
  EXPECT_FALSE(clock.Advance(0.5));
  EXPECT_NEAR(Time::unscaledTime, 0.5, 1e-4);
  EXPECT_EQ(Time::frameCount, 30);
  EXPECT_EQ(clock.framesRun(), 0);
  EXPECT_EQ(clock.framesPassed(), 30);
  Input::MoveMouse({10, 10});
  EXPECT_TRUE(clock.IsNextFrameDue()) << "queued input waits for a frame";
  testsupport::ResetStatics();
}

// A blend between two virtual cameras moves the view on frames where nothing
// else has work: the frames passed idle must move it too, or it would stay
// stuck half way.
TEST(HeadlessClock, ACameraBlendIsWorkThatTheSkippingClockRuns) {
  testsupport::ResetStatics();
  GameObject* eye = GameObject::Create("Main Camera");
  eye->AddComponent<Camera>();
  auto* brain = eye->AddComponent<CameraBrain>();
  GameObject* near = GameObject::Create("Near");
  near->transform().SetPosition({0, 0, 0});
  auto* first = near->AddComponent<VirtualCamera>();
  first->priority = 10;
  GameObject* far = GameObject::Create("Far");
  far->transform().SetPosition({0, 0, 10});
  far->AddComponent<VirtualCamera>()->priority = 0;
  HeadlessClock clock(1.0f / 60.0f, true);
  clock.AdvanceFor(0.2);
  // The game changes priorities inside frames; the brain sees it on that frame.
  first->priority = -1;
  clock.RunFrame();
  clock.AdvanceFor(0.1);
  EXPECT_TRUE(brain->IsBlending());
  clock.AdvanceFor(1.0);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(eye->transform().position().z, 10.0f, 1e-4f);
  EXPECT_FALSE(clock.IsNextFrameDue()) << "a settled view is idle again";
  testsupport::ResetStatics();
}

// Where the view stands in the frames that run during blends (a routine reads
// it at odd times, also as a shake is added and while the game runs slower),
// and when each blend ends: the same under both clocks, and the skipping clock
// runs only the frames that read it.
std::vector<Event> Blends(bool skipIdle, long long* framesRun) {
  testsupport::ResetStatics();
  std::vector<Event> events;
  journal = &events;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->AddComponent<Camera>();
  auto* brain = eye->AddComponent<CameraBrain>();
  brain->defaultBlend = 0.4f;
  auto place = [](const char* name, glm::vec3 at, int priority) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->priority = priority;
    return camera;
  };
  VirtualCamera* board = place("Board", {0, 0, 0}, 10);
  VirtualCamera* face = place("Face", {3, 1, 6}, 0);
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  HeadlessClock clock(1.0f / 60.0f, skipIdle);
  clock.Advance();
  auto look = [&](const char* when) {
    const glm::vec3 at = eye->transform().position();
    Note(std::string(when) + " " + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) +
         (brain->IsBlending() ? " blending" : " still"));
  };
  host->StartCoroutine(MakeRoutine([&]() -> Routine {
    co_await NextFrame{};
    face->priority = 20;  // the view goes to the face
    co_await WaitSeconds{0.13f};
    look("to the face");
    co_await WaitSeconds{0.4f};
    look("at the face");
    board->priority = 30;  // and back, with the game at half speed
    Time::timeScale = 0.5f;
    co_await WaitRealSeconds{0.25f};
    look("half way back");
    co_await WaitSeconds{0.5f};
    look("back");
    Time::timeScale = 1.0f;
  }));
  clock.AdvanceFor(2.5);
  look("at the end");
  *framesRun = clock.framesRun();
  journal = nullptr;
  testsupport::ResetStatics();
  return events;
}

TEST(HeadlessClock, TheFramesThatRunFindTheViewWhereEveryFrameLeavesItDuringABlend) {
  long long everyFrame = 0, skipping = 0;
  const std::vector<Event> fixed = Blends(false, &everyFrame);
  const std::vector<Event> skipped = Blends(true, &skipping);
  ASSERT_EQ(fixed.size(), 6u);  // the host's start, then the looks
  EXPECT_NE(fixed[1].what.find("blending"), std::string::npos) << fixed[1].what;
  EXPECT_NE(fixed[2].what.find("still"), std::string::npos) << fixed[2].what;
  EXPECT_NE(fixed[3].what.find("blending"), std::string::npos) << fixed[3].what;
  EXPECT_EQ(skipped, fixed);
  EXPECT_LT(skipping, 12) << "a blend is no work of its own";
}

}  // namespace
