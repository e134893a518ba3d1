// The item bar in a run's scene: built in the same batch as the run, it has not
// woken when a resumed run restores its items, and still shows each of them,
// flying in one by one as the player sees them come back.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "items/ItemsSubsystem.h"
#include "items/ItemsTestSupport.h"
#include "run/Player.h"
#include "run/RunTestSupport.h"
#include "ui/items/ItemButton.h"
#include "ui/items/ItemRenderer.h"

namespace {

using Game::ITEM::ItemType;
using Game::UI::ItemRenderer;

class ItemBarRunTest : public runtests::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Game::ITEM::RegisterSubsystem();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    Game::Cards::ConfigLoader::LoadItemConfig();
    // As the game's scene: the run display and the run in one batch.
    engine::SceneManager::RegisterScene(Game::Rogue::RogueManager::GameScene, [this] {
      engine::World::BeginBatch();
      bar = ItemRenderer::Build(*engine::GameObject::Create("RunUI"));
      rogue = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
      rogue->mapManager = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
      rogue->saveManager = engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
      rogue->InitGameData();
      engine::World::EndBatch();
    });
  }
  ItemRenderer* bar = nullptr;
};

TEST_F(ItemBarRunTest, AResumedRunShowsItsItemsFlyingIn) {
  StartRun();
  StepFrames(2);
  const ItemType owned[] = {ItemType::Scallion, ItemType::Cola, ItemType::Kettle, ItemType::Pill};
  for (ItemType type : owned) rogue->player->AddItem(type);
  StepSeconds(1.5f);
  ASSERT_EQ(bar->buttonDic.size(), 4u);
  ASSERT_TRUE(rogue->SaveCurrent());

  ResumeFromSave();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->buttonDic.empty()) << "a new scene, a new bar";
  StepFrames(2);
  EXPECT_TRUE(bar->IsFlying());
  EXPECT_EQ(engine::FindObjectsOfType<Game::UI::ItemButton>().size(), 8u) << "four buttons and their four flying copies";
  StepSeconds(1.5f);
  EXPECT_FALSE(bar->IsFlying());
  for (ItemType type : owned) EXPECT_TRUE(bar->ButtonOf(type)) << Quillmoor::EnumToString(type);
  EXPECT_EQ(engine::FindObjectsOfType<Game::UI::ItemButton>().size(), 4u);
}

}  // namespace
