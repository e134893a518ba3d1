// The item bar as the player sees it in a battle, drawn offscreen and saved for
// people to look at: look-item-fly-in.png (a new item in the middle of the
// screen on its way to the bar) and look-item-bar.png (five items, the
// scallion's counter at 3, the pointer on the solar panel showing its
// tooltip), and look-item-bar-map.png (the same bar over the map). Skipped
// where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "OverWorldSupport.h"

#include "battle/BattleManager.h"
#include "engine/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "items/ItemManager.h"
#include "items/PassiveItem.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/describe/Describer.h"
#include "ui/describe/DescriptionWindow.h"
#include "ui/items/ItemButton.h"
#include "ui/items/ItemRenderer.h"

namespace {

using Game::ITEM::ItemType;

// Brings up a real battle in an offscreen window, so that items given to the run's player appear
// in the bar that is drawn.
class ItemBarLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    // The window goes first, while the engine fixture is still up, and only if StartBattle tried
    // to open one.
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool StartBattle() {
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(1280, 720)) return false;
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    // The run manager is needed as well as the battle, because items are added through its player.
    return Game::Scene::Battle::BattleManager::Instance() && Game::Rogue::RogueManager::Instance();
  }
  void Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  bool windowed_ = false;
};

TEST_F(ItemBarLooks, TheBarWithACounterAndATooltip) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue->player);
  auto* bar = engine::FindObjectOfType<Game::UI::ItemRenderer>();
  ASSERT_TRUE(bar);
  // One item at a time, with a second for each to reach the bar before the next is added.
  for (ItemType type : {ItemType::Scallion, ItemType::SolarPanel, ItemType::Cola, ItemType::FirePea}) {
    rogue->player->AddItem(type, false);
    StepSeconds(1.0f);
  }
  rogue->player->AddItem(ItemType::BottledSun, false);
  // Much shorter than the second given to the others, so the picture catches this item still on
  // its way.
  StepSeconds(0.3f);
  Shoot("look-item-fly-in");
  // Lets the fifth item land before the buttons are counted and the bar is drawn.
  StepSeconds(1.0f);
  auto* items = Game::ITEM::ItemManager::Of(rogue->player.get());
  ASSERT_TRUE(items);
  // The counters are set on the items themselves, not on the buttons, so the picture also shows
  // whether the bar follows its items.
  items->Find(ItemType::Scallion)->SetCounter(3);
  items->Find(ItemType::SolarPanel)->SetCounter(11);
  // Four items from the loop and the bottled sun, each of a different type and so each with its
  // own entry.
  EXPECT_EQ(bar->buttonDic.size(), 5u);

  Game::UI::ItemButton* panel = bar->ButtonOf(ItemType::SolarPanel);
  ASSERT_TRUE(panel);
  // The pointer goes to where the button really is, so the tooltip has to come from hovering and
  // the test does not depend on the bar's layout.
  const glm::vec2 point = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, panel->transform().position());
  engine::Input::MoveMouse(point);
  StepSeconds(1.0f);
  auto* window = Game::UI::Describer::MainWindowOfScene();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->gameObject()->activeSelf()) << "the solar panel's tooltip";
  // Started just 0.1 seconds before the picture, so that the feedback is still playing when it is
  // taken.
  items->Find(ItemType::Cola)->TriggerEffectFeedback();
  StepSeconds(0.1f);
  Shoot("look-item-bar");
}

class ItemBarOnTheMap : public overworldtests::OverWorldTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp, so the base fixture finds both
  // values when it prepares the scene.
  ItemBarOnTheMap() {
    windowed = true;
    assetRoot = THORNVALE_SOURCE_ASSETS;
  }
};

TEST_F(ItemBarOnTheMap, TheBarIsThereBetweenBattles) {
  for (ItemType type : {ItemType::Scallion, ItemType::MemoryStick, ItemType::PeaceFlag}) {
    rogue->player->AddItem(type, false);
    StepSeconds(1.0f);
  }
  auto* bar = engine::FindObjectOfType<Game::UI::ItemRenderer>();
  ASSERT_TRUE(bar);
  // Three different items, three buttons: the bar outside a battle is filled from the same player.
  EXPECT_EQ(bar->buttonDic.size(), 3u);
  engine::Input::MoveMouse(glm::vec2(640.0f, 700.0f));
  StepSeconds(0.5f);
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-item-bar-map").empty());
}

}  // namespace
