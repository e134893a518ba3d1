/*
 * Runs the event effects directly against a small run and checks what lands in its item list and
 * deck, whether the panel closes, and what is logged. An effect takes its argument as a custom
 * attribute, which Value() builds from plain text or leaves empty. For items and scenes, blank
 * text stays silent while an unknown name is logged, and neither has an effect. The last test
 * needs a live scene switcher, so it builds one from registered templates and steps time until the
 * switch has finished.
 */
#include "events/effects/EventEffectBase.h"

#include <gtest/gtest.h>

#include "cards/CardData.h"
#include "engine/Templates.h"
#include "events/EventsTestSupport.h"
#include "events/gameevent/EventEffectBridge.h"
#include "framework/GameManager.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "run/scenes/PlainScene.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

using namespace Game::Events::Effects;

// Without text the attribute list stays empty, as for an effect configured with no value. An empty
// string is different: it still adds an entry.
Game::Cards::CustomAttribute Value(const std::optional<std::string>& text) {
  Game::Cards::CustomAttribute attribute;
  if (text) {
    Game::Cards::CardAttribute value;
    value.attributeName = "value";
    value.attributeValue = *text;
    attribute.cardAttributes.push_back(value);
  }
  return attribute;
}

TEST_F(EventsTest, ItemEffectsPickFromTheirListInAnyLetterCase) {
  SmallRun run;
  EF_AddItemRandom effect;
  testsupport::LogCapture log;
  // Three shapes of nothing: no attribute, blanks alone, and commas with blanks between them. The
  // third shows that empty list entries are dropped, not looked up as names.
  for (const std::optional<std::string>& nothing : {std::optional<std::string>{}, std::optional<std::string>{"  "},
                                                    std::optional<std::string>{" , ,, "}})
    effect.Execute(run, Value(nothing));
  EXPECT_TRUE(run.items.empty());
  EXPECT_TRUE(log.Lines().empty()) << "a missing or blank value does nothing, without a message";

  // Dropping the empty entries leaves one candidate, so the random pick has a single possible
  // outcome and needs no seed.
  effect.Execute(run, Value(" , sOlArPaNeL ,"));
  EXPECT_EQ(run.items, std::vector<ItemType>{ItemType::SolarPanel});
  effect.Execute(run, Value("NoSuchItem"));
  EXPECT_TRUE(log.Contains("[EF_AddItemRandom] 无法解析物品类型: NoSuchItem"));
  EXPECT_EQ(run.items.size(), 1u);
}

TEST_F(EventsTest, CardEffectsAddToTheDeckAndAMisspeltPickAddsNothing) {
  SmallRun run;
  testsupport::LogCapture log;
  EF_DeckAddCard add;
  add.Execute(run, Value("Repeater"));
  add.Execute(run, Value(""));
  // Two calls but one card: the empty value added nothing. The assert also guards the index below.
  ASSERT_EQ(run.inventory.CardList.size(), 1u);
  EXPECT_EQ(run.inventory.CardList[0]->CardType, CardType::Repeater);

  EF_DeckAddCardRandom random;
  random.Execute(run, Value("peashooter"));
  ASSERT_EQ(run.inventory.CardList.size(), 2u);
  EXPECT_EQ(run.inventory.CardList[1]->CardType, CardType::PeaShooter);
  random.Execute(run, Value("PeaShoter"));
  EXPECT_TRUE(log.Contains("[EF_DeckAddCardRandom] 无法解析卡牌类型: PeaShoter"));
  EXPECT_EQ(run.inventory.CardList.size(), 2u);
}

TEST_F(EventsTest, ExitClosesItsWindowAndSwitchSceneSaysThereIsNoSwitcher) {
  SmallRun run;
  testsupport::LogCapture log;
  EF_Exit exit;
  // The effect has no panel yet, so it logs a message instead of closing a window.
  exit.Execute(run, Value(std::nullopt));
  EXPECT_TRUE(log.Contains("无法EXIT,找不到PANEL"));
  exit.panel = &panel;
  panel.open = true;
  exit.Execute(run, Value(std::nullopt));
  EXPECT_FALSE(panel.open);

  EF_SwitchScene scene;
  log.Clear();
  scene.Execute(run, Value(" "));
  EXPECT_TRUE(log.Lines().empty());
  scene.Execute(run, Value("Lake"));
  EXPECT_TRUE(log.Contains("[EF_SwitchScene] SceneSwitcher.Instance 为空，无法切换场景。"));
  // The unknown name is reported although there is no switcher, so the parse error does not depend
  // on having one.
  scene.Execute(run, Value("Lagoon"));
  EXPECT_TRUE(log.Contains("[EF_SwitchScene] 无法解析场景类型: Lagoon"));
}

// The scene effect and the script's OpenScene both reach the game's switcher.
TEST_F(EventsTest, SwitchSceneAndOpenSceneGoThroughTheSceneSwitcher) {
  engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
  for (const char* path : {"Test/Start", "Test/Lake", "Test/Store"})
    engine::Templates::Register(path, [](engine::GameObject& root) {
      root.AddComponent<Game::Scene::PlainScene>()->ground = engine::GameObject::Create("Ground", &root.transform());
    });
  Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
  auto* switcher = engine::GameObject::Create("SceneSwitcher")->AddComponent<Game::Scene::SceneSwitcher>();
  // Filled before the first frame is stepped. Two frames later the switcher stands on Start
  // without having been asked to.
  switcher->objects = {{Game::Scene::SceneType::Start, engine::Templates::Load("Test/Start")},
                       {Game::Scene::SceneType::Lake, engine::Templates::Load("Test/Lake")},
                       {Game::Scene::SceneType::Store, engine::Templates::Load("Test/Store")}};
  StepFrames(2);
  ASSERT_EQ(switcher->CurrentSceneType, Game::Scene::SceneType::Start);

  SmallRun run;
  EF_SwitchScene scene;
  // The blanks around the name are trimmed before it is parsed.
  scene.Execute(run, Value(" Lake "));
  StepSeconds(3.0f);
  EXPECT_EQ(switcher->CurrentSceneType, Game::Scene::SceneType::Lake);

  EXPECT_TRUE(Game::GameEvent::EventEffectBridge::OpenScene(Game::Scene::SceneType::Store));
  StepSeconds(3.0f);
  EXPECT_EQ(switcher->CurrentSceneType, Game::Scene::SceneType::Store);
  // Both switches are over by now and neither has left input blocked.
  EXPECT_TRUE(MyInput::IsEnabled());
}

}  // namespace
}  // namespace eventtests
