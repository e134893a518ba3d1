// The scene switcher over small recording scenes: the order of the hooks in the
// animated and the plain switch, input held for the whole of either, one switch
// for two requests, the chain of scenes with its reward groups, missing
// templates, a scene without ground, and the restore of a saved scene.
#include "run/scenes/SceneSwitcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "framework/GameManager.h"
#include "framework/ISceneTransition.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/chest/SceneChest.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Scene::CardOptionRewards;
using Game::Scene::SceneBase;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
using Strings = std::vector<std::string>;

// One list is shared by the scenes, the pivot watcher and the switch callbacks, so the order of
// its lines is the order across all of them. It outlives a test, which is why SetUp and Open both
// clear it.
Strings& Journal() {
  static Strings lines;
  return lines;
}

// A scene that writes each hook into the journal under its title. Its exit gives
// back every input handle, as the battle's does.
class RecordingScene : public SceneBase {
 public:
  // The template's builder fills this in. The expected line "map made" only comes out if the title
  // is already set when Awake runs.
  std::string title;
  void Awake() override {
    SceneBase::Awake();
    Journal().push_back(title + " made");
  }
  // Clearing the input here also drops the hold that the switch took when it was requested. The
  // check for held input on each frame therefore passes only if the switcher takes hold again
  // after this hook. The one frame of waiting proves that the switch waits for the routine before
  // it goes on.
  engine::Routine OnBeginExit() override {
    Journal().push_back(title + " begin exit");
    MyInput::CLear();
    co_await engine::NextFrame{};
  }
  engine::Routine OnBeginEnter() override {
    Journal().push_back(title + " begin enter");
    co_await engine::NextFrame{};
  }
  void OnEnter() override { Journal().push_back(title + " enter"); }
  void OnExit() override { Journal().push_back(title + " exit"); }
  // Written when the scene's object is taken away, so "start gone" after "start exit" shows that
  // the old scene gets its exit hook before it is removed.
  void OnDisable() override { Journal().push_back(title + " gone"); }
};

// Notes the first frame the ground pivot is turned, and whether input was held then.
class PivotWatcher : public engine::Behaviour {
 public:
  bool seen = false;
  // The w of a unit quaternion is the cosine of half the angle, so 0.9999 lets turns of up to
  // about 1.6 degrees pass as no turn. The absolute value is needed because a quaternion and its
  // negative are the same rotation. Once seen is set, later frames add no more lines.
  void Update() override {
    const glm::quat rotation = transform().rotation();
    if (seen || std::abs(rotation.w) > 0.9999f) return;
    seen = true;
    // If input were open at this moment the text would differ from the expected "ground turn", so
    // the comparison of the journal also checks the input.
    Journal().push_back(MyInput::IsMatched("") ? "ground turn, input open" : "ground turn");
  }
};

// A transition the test covers and ends by hand.
class HeldTransition : public Quillmoor::ISceneTransition {
 public:
  // Stays true after Cover; the test itself sets it back to false to end the transition.
  bool running = false;
  std::function<void()> pending;
  bool IsTransitioning() const override { return running; }
  // Nothing runs here: the work is only stored, and the duration is ignored. A second call before
  // Cover would replace the stored work.
  void FadeTransition(std::function<void()> todo, float) override {
    running = true;
    pending = std::move(todo);
  }
  // The exchange empties pending before the work runs. The work can then ask for another fade
  // without losing it, and a second Cover does nothing.
  void Cover() {
    if (pending) std::exchange(pending, nullptr)();
  }
};

// Works for real scenes too: the title is only assigned where the scene is a RecordingScene, and
// for another type the compiler drops that line. Without ground the scene's ground field is left
// as it was.
template <class Scene = RecordingScene>
void RegisterScene(const std::string& path, const std::string& title, bool withGround = true) {
  // The title and the flag are captured by value, because the arguments are often temporaries that
  // end with this call while the builder may run later.
  engine::Templates::Register(path, [title, withGround](engine::GameObject& root) {
    auto* scene = root.AddComponent<Scene>();
    if constexpr (std::is_same_v<Scene, RecordingScene>) scene->title = title;
    if (withGround) scene->ground = engine::GameObject::Create("Ground", &root.transform());
  });
}

class SceneSwitcherTest : public testsupport::EngineTest {
 protected:
  // Besides the call by the test framework, the tests with several cases call this again after
  // ResetStatics, so that each case starts with its own switcher and an empty journal.
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
    RegisterScene("Test/Start", "start");
    RegisterScene("Test/Map", "map");
    RegisterScene("Test/Store", "store", false);
    RegisterScene<Game::Scene::SceneCardOption>("Test/CardOption", "");
    RegisterScene<Game::Scene::SceneChest>("Test/Chest", "");
    engine::GameObject* object = engine::GameObject::Create("SceneSwitcher");
    switcher = object->AddComponent<SceneSwitcher>();
    // The templates must be registered before these loads. Lake, Merge and Battle have no entry,
    // and the tests for missing templates and for the lost battle depend on that.
    switcher->objects = {{SceneType::Start, engine::Templates::Load("Test/Start")},
                         {SceneType::OverWorld, engine::Templates::Load("Test/Map")},
                         {SceneType::Store, engine::Templates::Load("Test/Store")},
                         {SceneType::CardOption, engine::Templates::Load("Test/CardOption")},
                         {SceneType::Chest, engine::Templates::Load("Test/Chest")}};
    // The pivot and the camera are children of the switcher, next to the scenes. They carry no
    // SceneBase, so LiveScenes passes over them.
    engine::GameObject* pivot = engine::GameObject::Create("GroundSwitchRoot", &object->transform());
    watcher = pivot->AddComponent<PivotWatcher>();
    switcher->groundSwitchRoot = pivot;
    engine::GameObject* camera = engine::GameObject::Create("Observer", &object->transform());
    switcher->switchObservationCamera = camera->AddComponent<engine::VirtualCamera>();
    // Zero is the resting value against which the tests check that the camera is given back after
    // a switch.
    switcher->switchObservationCamera->priority = 0;
  }
  // The first frame makes the start scene.
  void Open() {
    // Clearing the journal after this step keeps "start made" out of the expected orders. A failed
    // assertion leaves only this helper, and the calling test goes on.
    Step();
    ASSERT_TRUE(switcher->currentScene);
    Journal().clear();
  }
  // A scene that is about to be destroyed can still be a child for a while, so scenes with a
  // destroy request are not counted.
  std::vector<SceneBase*> LiveScenes() {
    std::vector<SceneBase*> scenes;
    for (engine::Transform* child : switcher->transform().children())
      if (auto* scene = child->gameObject()->GetComponent<SceneBase>(); scene && !scene->IsDestroyRequested())
        scenes.push_back(scene);
    return scenes;
  }

  SceneSwitcher* switcher = nullptr;
  PivotWatcher* watcher = nullptr;
  testsupport::LogCapture log;
};

// Both ways make the new scene and run the callback before the old scene exits. Only the animated
// way adds the ground turn, between "map begin enter" and "start exit".
TEST_F(SceneSwitcherTest, HooksRunInTheSwitchOrderWhileInputIsHeld) {
  struct Case {
    bool animated;
    Strings order;
  };
  const Case cases[] = {
      {true,
       {"start begin exit", "map made", "callback", "map begin enter", "ground turn", "start exit", "start gone",
        "map enter"}},
      {false, {"start begin exit", "map made", "callback", "map begin enter", "start exit", "start gone", "map enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animated ? "animated" : "plain");
    testsupport::ResetStatics();
    SetUp();
    Quillmoor::UserSetting::ShouldUseSwitchAnimation = c.animated;
    HeldTransition transition;
    // Declared after the transition, so it is destroyed first and the service never points to a
    // dead object.
    Quillmoor::ScopedService<Quillmoor::ISceneTransition> installed(&transition);
    Open();
    int observerPriorityDuringTurn = -1;
    // The callback must get the new scene itself, which at that moment is the last child of the
    // switcher.
    switcher->Switch(SceneType::OverWorld, [&](SceneBase* scene) {
      EXPECT_EQ(scene, switcher->transform().children().back()->gameObject()->GetComponent<SceneBase>());
      Journal().push_back("callback");
    });
    EXPECT_TRUE(switcher->IsSwitching);
    EXPECT_FALSE(MyInput::IsMatched("")) << "input is held from the request on";
    // The limit of 240 frames turns a switch that never ends into a failure instead of a hang. In
    // the plain case the stored work runs at frame 10 and the transition ends at frame 20; the
    // animated case never touches the transition.
    for (int frame = 0; frame < 240 && switcher->IsSwitching; ++frame) {
      if (!c.animated && frame == 10) transition.Cover();
      if (!c.animated && frame == 20) transition.running = false;
      // Read once, on the first pass after the turn was seen. In the plain case it stays at -1, so
      // it is only compared for the animated one.
      if (watcher->seen && observerPriorityDuringTurn < 0)
        observerPriorityDuringTurn = switcher->switchObservationCamera->priority;
      // Asked again because the work run by Cover, a few lines up, belongs to the switch and may
      // have changed its state.
      if (switcher->IsSwitching) {
        EXPECT_FALSE(MyInput::IsMatched("")) << "frame " << frame;
      }
      Step();
    }
    EXPECT_FALSE(switcher->IsSwitching);
    EXPECT_EQ(Journal(), c.order);
    EXPECT_TRUE(MyInput::HandleList().empty()) << "the switch gives its handle back";
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
    EXPECT_EQ(LiveScenes().size(), 1u);
    EXPECT_EQ(switcher->switchObservationCamera->priority, 0);
    if (c.animated) {
      EXPECT_EQ(observerPriorityDuringTurn, SceneSwitcher::ObservationCameraPriority);
    }
  }
}

// The second request is dropped, not queued: the switcher ends on the map and no line of the
// journal mentions the store. After that, the same request on its own must succeed, so the refusal
// lasts only as long as the switch.
TEST_F(SceneSwitcherTest, TwoRequestsInOneFrameGiveOneSwitch) {
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "plain");
    testsupport::ResetStatics();
    SetUp();
    Quillmoor::UserSetting::ShouldUseSwitchAnimation = animated;
    Open();
    switcher->Switch(SceneType::OverWorld);
    switcher->Switch(SceneType::Store);
    StepFrames(240);
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
    for (const std::string& line : Journal()) EXPECT_EQ(line.find("store"), std::string::npos) << line;
    ASSERT_EQ(LiveScenes().size(), 1u);
    // Once the first has ended, the next request runs.
    switcher->Switch(SceneType::Store);
    StepFrames(240);
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Store);
  }
}

// The store is the one recording scene registered without ground. The animated switch must still
// reach the last hook and put the camera priority back to 0, although there is nothing to turn.
TEST_F(SceneSwitcherTest, ASceneWithoutGroundSkipsTheTurnAndGivesTheCameraBack) {
  Quillmoor::UserSetting::ShouldUseSwitchAnimation = true;
  Open();
  switcher->Switch(SceneType::Store);
  StepFrames(240);
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::Store);
  EXPECT_FALSE(watcher->seen);
  EXPECT_EQ(switcher->switchObservationCamera->priority, 0);
  EXPECT_EQ(Journal().back(), "store enter");
}

TEST_F(SceneSwitcherTest, TheChainVisitsItsScenesInOrderWithTheRewardsThenFallsBack) {
  Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
  Open();
  auto rewards = std::make_shared<CardOptionRewards>(2);
  switcher->SetPendingSceneChain(std::vector<SceneType>{SceneType::Chest, SceneType::CardOption}, rewards);
  EXPECT_EQ(switcher->GetPendingSceneChainSnapshot(), (std::vector<SceneType>{SceneType::Chest, SceneType::CardOption}));

  // Takes the chest off the front of the queue and leaves the card choice. The scene passed in is
  // the fallback and counts only when the queue is empty.
  switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
  StepFrames(5);
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::Chest);
  EXPECT_EQ(switcher->GetPendingSceneChainSnapshot(), std::vector<SceneType>{SceneType::CardOption});

  // The chest leads on along the chain: the card choice gets the same groups.
  ASSERT_TRUE(dynamic_cast<Game::Scene::SceneChest*>(switcher->currentScene.Get()));
  dynamic_cast<Game::Scene::SceneChest*>(switcher->currentScene.Get())->Exit();
  StepFrames(5);
  ASSERT_EQ(switcher->CurrentSceneType, SceneType::CardOption);
  auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(switcher->currentScene.Get());
  ASSERT_TRUE(cardOption);
  // Compares the shared pointers, so the scene must hold the very same groups and not an equal
  // copy.
  EXPECT_EQ(cardOption->rewards, rewards);
  EXPECT_TRUE(switcher->GetPendingSceneChainSnapshot().empty());
  EXPECT_EQ(switcher->GetPendingCardOptionRewards(), rewards) << "kept until the chain is done";

  // The queue is empty by now, so this exit falls back to the map, and with the chain done the
  // groups are released too.
  cardOption->Exit();
  StepFrames(5);
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
  EXPECT_FALSE(switcher->GetPendingCardOptionRewards());
  EXPECT_FALSE(switcher->HasPendingSceneChain());

  // An absent sequence empties the queue and still sets the groups.
  switcher->SetPendingSceneChain(std::nullopt, rewards);
  EXPECT_FALSE(switcher->HasPendingSceneChain());
  EXPECT_EQ(switcher->GetPendingCardOptionRewards(), rewards);
}

// A refused request must leave no trace: no switch under way, no input handle held and the same
// scene object in place. Otherwise the player would be locked out of input by a switch that never
// comes.
TEST_F(SceneSwitcherTest, ATypeWithoutTemplateChangesNothing) {
  Open();
  SceneBase* before = switcher->currentScene.Get();
  switcher->Switch(SceneType::Lake);
  EXPECT_TRUE(log.Contains("[SceneSwitcher] 找不到对应场景"));
  EXPECT_FALSE(switcher->IsSwitching);
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_EQ(switcher->CreateInitialScene(SceneType::Merge, {}), nullptr);
  EXPECT_TRUE(log.Contains("[SceneSwitcher] 找不到对应场景: Merge"));
  StepFrames(3);
  EXPECT_EQ(switcher->currentScene.Get(), before);
  EXPECT_EQ(LiveScenes().size(), 1u);
}

// The saved state has to be set before the first step, since that step decides on the scene. When
// the battle is lost, only the scene changes to the map; the chain with the card choice is kept,
// as the last check shows.
TEST_F(SceneSwitcherTest, TheFirstFrameRestoresTheSavedSceneOrMakesTheStartScene) {
  struct Case {
    const char* name;
    std::optional<Game::Scene::SavedSceneState> saved;
    SceneType expected;
    const char* warning;
  };
  auto groups = std::make_shared<CardOptionRewards>(1);
  const Case cases[] = {
      {"no save", std::nullopt, SceneType::Start, nullptr},
      {"card choice", Game::Scene::SavedSceneState{SceneType::CardOption, "", {}, groups, nullptr}, SceneType::CardOption, nullptr},
      {"chest with its chain", Game::Scene::SavedSceneState{SceneType::Chest, "", {SceneType::CardOption}, groups, nullptr},
       SceneType::Chest, nullptr},
      {"battle whose configuration is gone",
       Game::Scene::SavedSceneState{SceneType::Battle, "no_such_battle", {SceneType::CardOption}, nullptr, nullptr},
       SceneType::OverWorld, "[SceneSwitcher] 存档中的 BattleConfig 丢失，回退到 OverWorld。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ResetStatics();
    Journal().clear();
    SetUp();
    // Scenes left in the built scene go on the first frame.
    engine::Instantiate(*engine::Templates::Load("Test/Map"), &switcher->transform());
    switcher->savedScene = c.saved;
    Step();
    EXPECT_EQ(switcher->CurrentSceneType, c.expected);
    EXPECT_EQ(LiveScenes().size(), 1u);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning));
    }
    if (c.expected == SceneType::CardOption) {
      auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(switcher->currentScene.Get());
      ASSERT_TRUE(cardOption);
      EXPECT_EQ(cardOption->rewards, groups);
    }
    if (c.saved) {
      EXPECT_EQ(switcher->GetPendingSceneChainSnapshot(), c.saved->pendingSceneChain);
    }
  }
}

// The run's save is resumed only where a save writer lives in the game scene.
TEST_F(SceneSwitcherTest, TheRunsSaveIsResumedOnlyWithASaveWriter) {
  auto save = std::make_shared<Game::Rogue::SaveData>();
  save->currentSceneType = SceneType::Chest;
  save->pendingSceneChain = {SceneType::CardOption};
  // Both passes use the same save and differ only in the writer. Without it the save is ignored as
  // a whole, so the scene is the start scene and the chain is empty.
  for (bool withWriter : {false, true}) {
    SCOPED_TRACE(withWriter ? "with a save writer" : "without a save writer");
    testsupport::ResetStatics();
    SetUp();
    Game::Rogue::SceneDataBridge::saveData = save;
    // Must exist before the first step, because the choice between the save and the start scene is
    // made there.
    if (withWriter) engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    Step();
    EXPECT_EQ(switcher->CurrentSceneType, withWriter ? SceneType::Chest : SceneType::Start);
    EXPECT_EQ(switcher->GetPendingSceneChainSnapshot(),
              withWriter ? std::vector<SceneType>{SceneType::CardOption} : std::vector<SceneType>{});
    // The save sits in a static field, so it would otherwise still be there for the next test.
    Game::Rogue::SceneDataBridge::Reset();
  }
}

}  // namespace
