#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessClock.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* gCalls = nullptr;

struct Recorder : Behaviour {
  std::string id;
  int order = 0;
  int ExecutionOrder() const override { return order; }
  void Awake() override { gCalls->push_back(id + ".Awake"); }
  void OnEnable() override { gCalls->push_back(id + ".OnEnable"); }
  void Start() override { gCalls->push_back(id + ".Start"); }
  void Update() override { gCalls->push_back(id + ".Update"); }
  void OnDisable() override { gCalls->push_back(id + ".OnDisable"); }
  void OnDestroy() override { gCalls->push_back(id + ".OnDestroy"); }
};

struct Ordered : Recorder {
  explicit Ordered(std::string name, int executionOrder) {
    id = std::move(name);
    order = executionOrder;
  }
};

class WorldTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls = &calls;
  }
  std::vector<std::string> calls;
};

TEST_F(WorldTest, SceneObjectsAwakeInExecutionOrderThenUpdateInThatOrder) {
  SceneManager::RegisterScene("Test", [] {
    GameObject::Create("late")->AddComponent<Ordered>("late", 1000);
    GameObject::Create("plain")->AddComponent<Ordered>("plain", 0);
    GameObject::Create("early")->AddComponent<Ordered>("early", -100);
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("Test"));
  EXPECT_EQ(calls, (std::vector<std::string>{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable",
                                             "late.Awake", "late.OnEnable"}));
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "plain.Start", "late.Start", "early.Update",
                                             "plain.Update", "late.Update"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadGone) {
  GameObject* object = GameObject::Create("doomed");
  GameObject::Create("child", &object->transform())->AddComponent<Ordered>("child", 0);
  Ref<GameObject> ref(object);
  Destroy(object);
  EXPECT_TRUE(ref);
  calls.clear();
  Step();
  EXPECT_FALSE(ref);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(World::ObjectCount(), 0u);
}

// A card's icon strip rebuilds itself while the card is being destroyed: what
// OnDestroy makes under the dying object must go with it, not keep a freed parent.
struct SpawnsChildOnDestroy : Behaviour {
  Ref<GameObject>* spawned = nullptr;
  void OnDestroy() override {
    GameObject* child = GameObject::Create("late child");
    child->transform().SetParent(&gameObject()->transform(), false);
    *spawned = Ref<GameObject>(child);
  }
};

// The objects of a destruction are told by the places they hold in the world,
// which are handed out again once the dead are cleared away: a place that was
// part of an earlier dying subtree says nothing about the object on it now.
TEST_F(WorldTest, AnObjectMadeUnderADyingObjectDuringItsDestroyGoesWithIt) {
  for (int earlier : {0, 1, 2, 5}) {
    SCOPED_TRACE(earlier);
    if (earlier > 0) {
      GameObject* old = GameObject::Create("old");
      for (int i = 1; i < earlier; ++i) GameObject::Create("old child")->transform().SetParent(&old->transform(), false);
      for (int i = 0; i < 3; ++i) GameObject::Create("old root");
      World::DestroySceneObjects();  // every place handed out so far is free again
      ASSERT_EQ(World::ObjectCount(), 0u);
    }
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform(), false);
    Ref<GameObject> spawned;
    child->AddComponent<SpawnsChildOnDestroy>()->spawned = &spawned;
    Destroy(parent);
    Step();
    EXPECT_FALSE(spawned);
    EXPECT_EQ(World::ObjectCount(), 0u);
    Step();  // a frame over whatever is left must not reach freed memory
  }
}

// The world closes up the places of the dead after each frame, moving only
// those behind the first emptied place: every object must still be found on
// its own place, whatever the order in which the others went.
TEST_F(WorldTest, ObjectsLeftAfterDestroysInAnyOrderAreTheRightOnesInOrder) {
  const std::vector<std::vector<std::vector<int>>> rounds = {
      {{3}, {1}, {4}, {0, 2}},     // from the back and the front in turn
      {{4, 0}, {2}, {1}, {3}},     // both ends in one frame
      {{1, 2, 3}, {0}, {4}},       // a run in the middle
      {{4}, {3}, {2}, {1}, {0}},   // always the last
  };
  for (size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE(r);
    std::vector<GameObject*> objects;
    std::vector<std::string> alive;
    for (int i = 0; i < 5; ++i) {
      objects.push_back(GameObject::Create("o" + std::to_string(i)));
      alive.push_back("o" + std::to_string(i));
    }
    for (const auto& frame : rounds[r]) {
      for (int i : frame) {
        Destroy(objects[i]);
        std::erase(alive, "o" + std::to_string(i));
      }
      Step();
      // One made now takes the place after the others.
      GameObject* added = GameObject::Create("added");
      std::vector<std::string> seen;
      World::ForEachObject([&](GameObject& o) { seen.push_back(o.name()); });
      auto expected = alive;
      expected.push_back("added");
      EXPECT_EQ(seen, expected);
      DestroyImmediate(added);
    }
    EXPECT_EQ(World::ObjectCount(), 0u);
    Step();
  }
}

// Switching off, moving or destroying an object walks the objects under it;
// what a behaviour does on the way may walk another subtree, and the first
// walk must go on over its own objects.
struct SwitchesAnotherOff : Recorder {
  GameObject* other = nullptr;
  bool destroyOther = false;
  void OnDisable() override {
    Recorder::OnDisable();
    if (!other) return;
    if (destroyOther) DestroyImmediate(other);
    else other->SetActive(false);
    other = nullptr;
  }
};

TEST_F(WorldTest, AWalkOfOneSubtreeGoesOnWhenABehaviourOnTheWayWalksAnother) {
  for (const char* how : {"switch off", "destroy", "move"}) {
    SCOPED_TRACE(how);
    calls.clear();
    auto make = [](const std::string& id, Transform* parent) {
      GameObject* object = GameObject::Create(id, parent);
      object->AddComponent<Recorder>()->id = id;
      return object;
    };
    GameObject* root = make("root", nullptr);
    GameObject* first = GameObject::Create("first", &root->transform());
    auto* switcher = first->AddComponent<SwitchesAnotherOff>();
    switcher->id = "first";
    make("first.child", &first->transform());
    make("second", &root->transform());
    GameObject* other = make("other", nullptr);
    make("other.child", &other->transform());
    make("other.grandchild", &other->transform().children()[0]->gameObject()->transform());
    switcher->other = other;
    switcher->destroyOther = std::string(how) == "destroy";
    GameObject* away = GameObject::Create("away");
    away->SetActive(false);
    calls.clear();
    if (std::string(how) == "move") root->transform().SetParent(&away->transform(), false);
    else root->SetActive(false);
    const std::vector<std::string> otherOff = {"other.OnDisable", "other.child.OnDisable",
                                               "other.grandchild.OnDisable"};
    std::vector<std::string> expected = {"root.OnDisable", "first.OnDisable"};
    expected.insert(expected.end(), otherOff.begin(), otherOff.end());
    if (switcher->destroyOther)
      for (const char* id : {"other", "other.child", "other.grandchild"}) expected.push_back(std::string(id) + ".OnDestroy");
    expected.push_back("first.child.OnDisable");
    expected.push_back("second.OnDisable");
    EXPECT_EQ(calls, expected);
    World::Reset();
  }
}

struct Named {
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
};
struct Unrelated {
  virtual ~Unrelated() = default;
};
// The interface sits after a base with data of its own, so it lies away from
// the start of the object.
struct Padded {
  virtual ~Padded() = default;
  double padding[3] = {};
};
struct Plant : Behaviour, Padded, Named {
  std::string Label() const override { return "plant"; }
};
struct Tall : Plant {
  std::string Label() const override { return "tall"; }
};

TEST_F(WorldTest, ComponentsAreFoundByClassAndInterfaceOnEveryLookUp) {
  GameObject* object = GameObject::Create("pot");
  auto* plant = object->AddComponent<Plant>();
  auto* tall = GameObject::Create("tall pot")->AddComponent<Tall>();
  for (int lookUp = 0; lookUp < 2; ++lookUp) {  // the first asks the class, the second reads what it learnt
    ASSERT_NE(object->GetComponent<Named>(), nullptr);
    EXPECT_EQ(object->GetComponent<Named>(), static_cast<Named*>(plant));
    EXPECT_EQ(object->GetComponent<Named>()->Label(), "plant");
    EXPECT_EQ(tall->GetComponent<Named>()->Label(), "tall");
    EXPECT_EQ(tall->GetComponent<Plant>(), tall);
    EXPECT_EQ(object->GetComponent<Tall>(), nullptr);
    EXPECT_EQ(object->GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(object->GetComponent<Behaviour>(), plant);
  }
  Destroy(plant);
  EXPECT_EQ(object->GetComponent<Named>(), nullptr) << "a component being destroyed is not found";
}

TEST_F(WorldTest, InactiveObjectsAwakeWhenFirstActivated) {
  GameObject* object = GameObject::Create("sleeper");
  object->SetActive(false);
  object->AddComponent<Ordered>("s", 0);
  EXPECT_TRUE(calls.empty());
  object->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  object->SetActive(false);
  EXPECT_EQ(calls.back(), "s.OnDisable");
}

TEST_F(WorldTest, SceneLoadKeepsPersistentObjectsOnly) {
  SceneManager::RegisterScene("A", [] {
    DontDestroyOnLoad(GameObject::Create("keeper"));
    GameObject::Create("local");
  });
  SceneManager::RegisterScene("B", [] { GameObject::Create("fresh"); });
  SceneManager::LoadSceneNow("A");
  SceneManager::LoadScene("B");
  EXPECT_NE(GameObject::Find("local"), nullptr);
  Step();
  EXPECT_EQ(GameObject::Find("local"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(WorldTest, InstantiateNamesTheCopyAfterTheTemplate) {
  Templates::Register("Props/Coin", [](GameObject& root) { root.AddComponent<Ordered>("coin", 0); });
  const Template* coin = Templates::Load("Props/Coin");
  ASSERT_NE(coin, nullptr);
  GameObject* copy = Instantiate(*coin);
  EXPECT_EQ(copy->name(), "Coin(Clone)");
  EXPECT_EQ(calls, (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
}

TEST_F(WorldTest, ReparentingKeepsWorldPosition) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({1, 2, 3});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child");
  child->transform().SetPosition({5, 5, 5});
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(child->transform().position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(child->transform().localPosition().x, 2.0f, 1e-5f);
  EXPECT_EQ(parent->transform().Find("child"), &child->transform());
}

// Where an object stands and whether it is on are kept between asks; each
// change above it (or of its parent) must show at the next ask.
TEST_F(WorldTest, PlaceAndActivityFollowEveryChangeAboveAnObject) {
  struct Chain {
    GameObject *root, *mid, *leaf;
  };
  const struct {
    const char* what;
    std::function<void(Chain&)> change;
    glm::vec3 position;
    bool active;
  } cases[] = {
      {"the root moves", [](Chain& c) { c.root->transform().SetPosition({20, 0, 0}); }, {21, 5, 0}, true},
      {"the middle turns", [](Chain& c) { c.mid->transform().SetLocalEulerAngles({0, 0, 90}); }, {10, 6, 0}, true},
      {"the root grows", [](Chain& c) { c.root->transform().SetLocalScale({2, 2, 2}); }, {12, 10, 0}, true},
      {"the leaf changes parent",
       [](Chain& c) {
         GameObject* other = GameObject::Create("other");
         other->transform().SetPosition({0, 0, 7});
         c.leaf->transform().SetParent(&other->transform(), false);
       },
       {1, 0, 7}, true},
      {"the middle is switched off", [](Chain& c) { c.mid->SetActive(false); }, {11, 5, 0}, false},
      {"the leaf goes under an object that is off",
       [](Chain& c) {
         GameObject* off = GameObject::Create("off");
         off->SetActive(false);
         c.leaf->transform().SetParent(&off->transform(), false);
       },
       {1, 0, 0}, false},
      {"the leaf's own switch is off while the middle goes off and on",
       [](Chain& c) {
         c.mid->SetActive(false);
         c.leaf->SetActive(false);
         c.mid->SetActive(true);
       },
       {11, 5, 0}, false},
      {"the leaf is switched on under the middle that is off, then the root goes off and on",
       [](Chain& c) {
         c.leaf->SetActive(false);
         c.mid->SetActive(false);
         c.leaf->SetActive(true);
         c.root->SetActive(false);
         c.mid->SetActive(true);
         c.root->SetActive(true);
       },
       {11, 5, 0}, true},
      {"the leaf leaves an object that is off for the top",
       [](Chain& c) {
         c.root->SetActive(false);
         c.leaf->transform().SetParent(nullptr, true);
       },
       {11, 5, 0}, true},
      {"an object is made under one that is off",
       [](Chain& c) {
         c.mid->SetActive(false);
         c.leaf = GameObject::Create("late", &c.mid->transform());
       },
       {10, 5, 0}, false},
  };
  for (const auto& test : cases) {
    Chain chain{GameObject::Create("root"), nullptr, nullptr};
    chain.mid = GameObject::Create("mid", &chain.root->transform());
    chain.leaf = GameObject::Create("leaf", &chain.mid->transform());
    chain.root->transform().SetPosition({10, 0, 0});
    chain.mid->transform().SetLocalPosition({0, 5, 0});
    chain.leaf->transform().SetLocalPosition({1, 0, 0});
    Transform& leaf = chain.leaf->transform();
    ASSERT_NEAR(glm::length(leaf.position() - glm::vec3(11, 5, 0)), 0.0f, 1e-4f) << test.what;
    ASSERT_NEAR(glm::length(leaf.InverseTransformPoint({11, 5, 0})), 0.0f, 1e-4f) << test.what;
    ASSERT_TRUE(chain.leaf->activeInHierarchy()) << test.what;

    test.change(chain);
    Transform& after = chain.leaf->transform();  // a change may make the leaf anew
    EXPECT_NEAR(glm::length(after.position() - test.position), 0.0f, 1e-4f) << test.what;
    EXPECT_NEAR(glm::length(after.InverseTransformPoint(test.position)), 0.0f, 1e-4f) << test.what;
    EXPECT_EQ(chain.leaf->activeInHierarchy(), test.active) << test.what;
  }
}

// Only the classes with an Update (a LateUpdate) of their own are called in
// that phase; everything else about the order stays: execution order first,
// then creation, classes that inherit an Update among them, behaviours made
// during the loop from the next frame on, one destroyed in the loop never.
struct LateOnly : Behaviour {
  std::string id;
  explicit LateOnly(std::string name) : id(std::move(name)) {}
  void LateUpdate() override { gCalls->push_back(id + ".Late"); }
};
struct Quiet : Behaviour {};
struct Heir : Ordered {
  using Ordered::Ordered;
};
struct Spawner : Ordered {
  std::function<void()> onUpdate;
  using Ordered::Ordered;
  void Update() override {
    Ordered::Update();
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

TEST_F(WorldTest, EachPhaseCallsOnlyTheClassesThatHaveIt) {
  GameObject* holder = GameObject::Create("holder");
  holder->AddComponent<Quiet>();
  auto* spawner = holder->AddComponent<Spawner>("spawner", 0);
  holder->AddComponent<LateOnly>("late");
  holder->AddComponent<Quiet>();
  holder->AddComponent<Heir>("heir", -5);
  auto* doomed = GameObject::Create("doomed")->AddComponent<Ordered>("doomed", 10);
  holder->AddComponent<Ordered>("last", 20);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"heir.Start", "spawner.Start", "doomed.Start", "last.Start", "heir.Update",
                                             "spawner.Update", "doomed.Update", "last.Update", "late.Late"}));

  // The next frame: the spawner makes a quiet one, an updater and another
  // late one, and destroys the doomed one before its turn.
  spawner->onUpdate = [&] {
    GameObject* made = GameObject::Create("made");
    made->AddComponent<Quiet>();
    made->AddComponent<Ordered>("new", -10);
    made->AddComponent<LateOnly>("late2");
    DestroyImmediate(doomed->gameObject());
  };
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"heir.Update", "spawner.Update", "new.Awake", "new.OnEnable",
                                             "doomed.OnDisable", "doomed.OnDestroy", "last.Update", "late.Late"}));
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "new.Update", "heir.Update", "spawner.Update",
                                             "last.Update", "late.Late", "late2.Late"}));

  // Switching off and on again still reaches the lists as before.
  holder->SetActive(false);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"new.Update", "late2.Late"}));
  holder->SetActive(true);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"new.Update", "heir.Update", "spawner.Update", "last.Update", "late.Late",
                                             "late2.Late"}));
}

// A behaviour on an object made switched off wakes when the object is switched
// on, and then updates in the order of its making, before those made after it.
TEST_F(WorldTest, ABehaviourWokenLateUpdatesInTheOrderItWasMade) {
  GameObject* sleeper = GameObject::Create("sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<Ordered>("early", 0);
  GameObject::Create("awake")->AddComponent<Ordered>("later", 0);
  GameObject::Create("first")->AddComponent<Ordered>("first", -1);
  StepFrames(2);
  sleeper->SetActive(true);
  Step();
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "early.Update", "later.Update"}));
}

// A pass calls each behaviour as it stands when its turn comes: one switched on,
// off or destroyed by an earlier Update of the same pass, after frames in which
// nothing changed, runs or not in that very pass.
TEST_F(WorldTest, AnUpdateThatSwitchesALaterBehaviourDecidesWhetherItRunsThatFrame) {
  const struct {
    const char* what;
    std::function<void(GameObject* later, Behaviour* behaviour)> before, during;
    bool runs;
  } cases[] = {
      {"switched on", [](GameObject*, Behaviour* b) { b->SetEnabled(false); },
       [](GameObject*, Behaviour* b) { b->SetEnabled(true); }, true},
      {"its object switched on", [](GameObject* o, Behaviour*) { o->SetActive(false); },
       [](GameObject* o, Behaviour*) { o->SetActive(true); }, true},
      {"switched off", [](GameObject*, Behaviour*) {}, [](GameObject*, Behaviour* b) { b->SetEnabled(false); }, false},
      {"its object switched off", [](GameObject*, Behaviour*) {}, [](GameObject* o, Behaviour*) { o->SetActive(false); },
       false},
      {"destroyed", [](GameObject*, Behaviour*) {}, [](GameObject* o, Behaviour*) { DestroyImmediate(o); }, false},
  };
  for (const auto& test : cases) {
    auto* first = GameObject::Create("first")->AddComponent<Spawner>("first", 0);
    GameObject* later = GameObject::Create("later");
    auto* behaviour = later->AddComponent<Ordered>("later", 5);
    Ref<GameObject> laterAlive(later);
    GameObject::Create("last")->AddComponent<Ordered>("last", 10);
    Step();
    test.before(later, behaviour);
    StepFrames(3);
    first->onUpdate = [&] { test.during(later, behaviour); };
    calls.clear();
    Step();
    std::vector<std::string> expected{"first.Update"};
    if (test.runs) expected.push_back("later.Update");
    expected.push_back("last.Update");
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Update"); });
    EXPECT_EQ(calls, expected) << test.what;
    DestroyImmediate(first->gameObject());
    if (laterAlive) DestroyImmediate(later);
    DestroyImmediate(GameObject::Find("last"));
  }
}

// A behaviour that could not start (its object or one above switched off, the
// behaviour itself off) waits, frame after frame, and starts in the first frame
// after it can, however it came to be able to.
TEST_F(WorldTest, ABehaviourStartsInTheFirstFrameAfterItCan) {
  const struct {
    const char* what;
    std::function<void(GameObject* object, GameObject* parent, Behaviour* behaviour)> wait, free;
  } cases[] = {
      {"its object is switched on", [](GameObject* o, GameObject*, Behaviour*) { o->SetActive(false); },
       [](GameObject* o, GameObject*, Behaviour*) { o->SetActive(true); }},
      {"its parent is switched on", [](GameObject*, GameObject* p, Behaviour*) { p->SetActive(false); },
       [](GameObject*, GameObject* p, Behaviour*) { p->SetActive(true); }},
      {"it is switched on", [](GameObject*, GameObject*, Behaviour* b) { b->SetEnabled(false); },
       [](GameObject*, GameObject*, Behaviour* b) { b->SetEnabled(true); }},
      {"its object moves out from under the parent that is off",
       [](GameObject*, GameObject* p, Behaviour*) { p->SetActive(false); },
       [](GameObject* o, GameObject*, Behaviour*) { o->transform().SetParent(nullptr, false); }},
  };
  for (const auto& test : cases) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", &parent->transform());
    GameObject* other = GameObject::Create("other");
    auto* behaviour = object->AddComponent<Ordered>("waiting", 0);
    test.wait(object, parent, behaviour);
    other->AddComponent<Ordered>("busy", 0);  // a start pass with a behaviour to start, after the wait began
    calls.clear();
    StepFrames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "waiting.Start"), 0) << test.what;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "busy.Start"), 1) << test.what;
    test.free(object, parent, behaviour);
    calls.clear();
    Step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "waiting.Start"), 1) << test.what;
    Ref<GameObject> left(object);
    DestroyImmediate(parent);
    if (left) DestroyImmediate(left.Get());
    DestroyImmediate(other);
  }
}

// Destroying a branch takes every behaviour of it off the frame's lists at once,
// those between the survivors in the execution order too; the survivors keep it.
TEST_F(WorldTest, ABranchDestroyedLeavesTheOthersUpdatingInOrder) {
  GameObject* branch = GameObject::Create("branch");
  GameObject* leaf = GameObject::Create("leaf", &branch->transform());
  branch->AddComponent<Ordered>("b1", 0);
  GameObject::Create("keep")->AddComponent<Ordered>("k1", 5);
  leaf->AddComponent<Ordered>("b2", 5);
  leaf->AddComponent<Ordered>("b3", -5);
  GameObject::Create("keep too")->AddComponent<Ordered>("k2", -5);
  Step();
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b3.Update", "k2.Update", "b1.Update", "k1.Update", "b2.Update"}));
  DestroyImmediate(branch);
  calls.clear();
  StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"k2.Update", "k1.Update", "k2.Update", "k1.Update"}));
}


// A behaviour that can start makes the next frame due, however it became
// able to; one that cannot (its object or a parent off, itself disabled, gone)
// does not. Asked after every change, as an idle-skipping clock asks.
TEST_F(WorldTest, ABehaviourThatCanStartMakesTheNextFrameDueHoweverItBecameAble) {
  HeadlessClock clock;
  GameObject* panel = GameObject::Create("panel");
  panel->SetActive(false);
  GameObject* button = GameObject::Create("button");
  button->transform().SetParent(&panel->transform());
  Quiet* first = nullptr;
  GameObject* loose = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"made under a panel that is off", [&] { first = button->AddComponent<Quiet>(); }},
      {"the panel on", [&] { panel->SetActive(true); }},
      {"the behaviour disabled", [&] { first->SetEnabled(false); }},
      {"enabled again", [&] { first->SetEnabled(true); }},
      {"a frame starts it", [&] { clock.RunFrame(); }},
      {"a second one while the panel is off", [&] {
         panel->SetActive(false);
         button->AddComponent<Quiet>();
       }},
      {"the button moved out from under the panel", [&] { button->transform().SetParent(nullptr); }},
      {"back under it", [&] { button->transform().SetParent(&panel->transform()); }},
      {"the panel on, the button off", [&] {
         panel->SetActive(true);
         button->SetActive(false);
       }},
      {"the button on and destroyed at once", [&] {
         button->SetActive(true);
         DestroyImmediate(button);
       }},
      {"one added inside a batch", [&] {
         World::BeginBatch();
         loose = GameObject::Create("loose");
         loose->AddComponent<Quiet>();
       }},
      {"the batch closed", [] { World::EndBatch(); }},
      {"its object destroyed", [&] { Destroy(loose); }},
      {"the frame carries it out", [&] { clock.RunFrame(); }},
  };
  const std::vector<bool> due = {false, true, false, true, false, false, true, false, false, false, false, true, true,
                                 false};
  ASSERT_EQ(changes.size(), due.size());
  EXPECT_FALSE(clock.IsNextFrameDue()) << "nothing yet";
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i].second();
    EXPECT_EQ(clock.IsNextFrameDue(), due[i]) << changes[i].first;
  }
}

}  // namespace
