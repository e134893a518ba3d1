// The start scene's order of steps against a recording opponent: which keys it
// speaks, with which focus, where the cameras stand and when the map picture is
// up, for a normal run and for the tutorial. Without its card display and choice
// row (a broken template) it reports them and still reaches its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/Service.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/IRunOpponent.h"
#include "run/scenes/SceneStart.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Scene::SceneStart;

// Each routine notes its call before it waits, so the list shows the order in which steps began.
// The half-second waits give the scene something to wait for, and a step it started too early
// would appear out of place.
class RecordingOpponent : public Game::Scene::IRunOpponent {
 public:
  std::vector<std::string> calls;
  // Set by Make to the scene's own map picture, so Speak can note whether it is up at the moment a
  // line begins.
  engine::Ref<engine::GameObject> map;

  engine::Routine Appear(Game::Dialog::NPCType type) override {
    calls.push_back("Appear " + Quillmoor::EnumToString(type));
    co_await engine::WaitSeconds{0.5f};
  }
  // The id is taken by value, so the coroutine keeps its own copy across the wait. A focus left
  // unset adds nothing to the call, which tells it apart from an explicit false: "Speak X 1",
  // "Speak X 1 no-focus".
  engine::Routine Speak(std::string dialogId, int turnCount, std::optional<bool> focus) override {
    std::string call = "Speak " + dialogId + " " + std::to_string(turnCount);
    if (focus) call += *focus ? " focus" : " no-focus";
    if (map && map->activeSelf()) call += " over the map";
    calls.push_back(call);
    co_await engine::WaitSeconds{0.5f};
  }
  engine::Routine Hide() override {
    calls.push_back("Hide");
    co_await engine::WaitSeconds{0.5f};
  }
  void SetCameraPriority(int priority) override { calls.push_back("Camera " + std::to_string(priority)); }
};

class SceneStartSteps : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    // The first-play flag lives in the bridge and not in the fixture, so it would otherwise carry
    // over into later tests.
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  // Sets the camera and the map but no card display or choice row, which is the broken template
  // the test expects to see reported.
  SceneStart* Make() {
    engine::GameObject* root = engine::GameObject::Create("Start");
    auto* scene = root->AddComponent<SceneStart>();
    scene->VCamera = engine::GameObject::Create("Eye", &root->transform())->AddComponent<engine::VirtualCamera>();
    scene->map = engine::GameObject::Create("Map", &root->transform());
    opponent.map = scene->map;
    return scene;
  }
  RecordingOpponent opponent;
};

TEST_F(SceneStartSteps, SpeaksItsKeysInOrderWithTheCamerasAndTheMapPicture) {
  struct Case {
    bool tutorial;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {false,
       {"Camera 101", "Appear Vashko", "Speak SceneStart_OnEnter 1", "Speak SceneStart_BeforeDisplayInitialCard 1",
        "Camera 0", "Speak SceneStart_BeforeSelectCard 1", "Speak SceneStart_AfterSelectCard 1 focus", "Hide"}},
      {true,
       {"Camera 101", "Appear Vashko", "Speak SceneStart_OnEnter_first 1", "Camera 0",
        "Speak SceneStart_displayMap 1 over the map", "Speak SceneStart_displayMap2 1 over the map",
        "Speak SceneStart_AfterSelectCard 1 focus", "Hide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial ? "tutorial" : "normal run");
    // One opponent serves both cases, so the calls of the previous one are cleared.
    opponent.calls.clear();
    Quillmoor::ScopedService<Game::Scene::IRunOpponent> registered{&opponent};
    // Set before the scene is made and entered, so the whole sequence runs under the case's own
    // flag.
    Game::Rogue::SceneDataBridge::FirstPlayThisGame = c.tutorial;
    testsupport::LogCapture log;
    SceneStart* scene = Make();
    Step();
    scene->OnEnter();
    StepSeconds(1.0f);
    EXPECT_EQ(scene->VCamera->priority, SceneStart::LiveCameraPriority);
    // Each case waits on the opponent six times, 3 seconds in all, so eleven seconds leave ample
    // room for the scene's own pauses.
    StepSeconds(10.0f);
    EXPECT_EQ(opponent.calls, c.calls);
    EXPECT_FALSE(scene->map->activeSelf()) << "the map picture is down again";
    // The broken template is named, and the scene still came to its end.
    EXPECT_TRUE(log.Contains("no card display"));
    EXPECT_EQ(log.Contains("cards to choose from"), !c.tutorial) << "only a normal run offers cards";
    scene->StartCoroutine(scene->OnBeginExit());
    // Checked with no step in between, so the priority has to drop before the exit routine first
    // waits.
    EXPECT_EQ(scene->VCamera->priority, 0);
    // The old scene is destroyed and stepped away before the next case builds its own.
    engine::Destroy(scene->gameObject());
    Step();
  }
}

}  // namespace
