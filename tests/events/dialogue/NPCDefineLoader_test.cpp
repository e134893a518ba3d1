// The NPC registry read from "NPCDefine/": one definition per kind, the first
// of two kept, every fault of an asset named with its path.
#include "events/dialogue/NPCDefineLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Paths.h"
#include "engine/TextAsset.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Dialog::NPCDefineLoader;
using Game::Dialog::NPCType;

// Points the asset root at a fixture folder and checks what the loader registers and logs from it.
// The root is static state shared with other tests, so SetUp saves it and TearDown puts it back
// before the base fixture goes down. Loading is tried both ways: by an explicit Init, and by the
// first GetData on a registry that is not loaded yet.
class NPCDefineLoaderTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(std::filesystem::path(THORNVALE_TEST_FIXTURES) / "npc_define");
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previous_);
    EngineTest::TearDown();
  }
  std::filesystem::path previous_;
};

TEST_F(NPCDefineLoaderTest, RegistersEachKindOnceAndReportsTheFaultsOfEachAsset) {
  testsupport::LogCapture log;
  NPCDefineLoader::Init();
  EXPECT_TRUE(log.Contains("[NPCDefineLoader] NPCDefineSO assets contains duplicate NPCType: Zombie"));
  EXPECT_TRUE(log.Contains("NPCDefine/A_Zombie") && log.Contains("SpecialAudio.gone"));
  EXPECT_TRUE(log.Contains("NPCDefine/C_Boss") && log.Contains("DialogAsset"));
  EXPECT_TRUE(log.Contains("Colour")) << "an unknown key is named";

  const auto* zombie = NPCDefineLoader::GetData(NPCType::Zombie);
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->AudioIndex, "groan") << "the first asset stays";
  EXPECT_EQ(zombie->View, "NPC/Test");
  ASSERT_NE(zombie->DialogAsset, nullptr);
  EXPECT_EQ(zombie->DialogAsset->path, "NPCDefine/Dialog/Zombie");
  EXPECT_EQ(zombie->SpecialAudio.count("boom"), 1u);
  // A bad sound entry is dropped alone: the definition and its good entry "boom" survive.
  EXPECT_EQ(zombie->SpecialAudio.count("gone"), 0u);

  const auto* boss = NPCDefineLoader::GetData(NPCType::Boss1);
  ASSERT_NE(boss, nullptr);
  // The fault in the dialogue asset leaves a null pointer, yet the boss is registered, so users of
  // a definition must check DialogAsset.
  EXPECT_EQ(boss->DialogAsset, nullptr);

  // Emptied so that the message about Elite can come from no call but the next.
  log.Clear();
  EXPECT_EQ(NPCDefineLoader::GetData(NPCType::Elite), nullptr);
  EXPECT_TRUE(log.Contains("[NPCDefineLoader] cant find NPCDefineSo NPCType: Elite"));
}

TEST_F(NPCDefineLoaderTest, LoadsOnFirstUseAndSaysSoWhenTheFolderIsEmpty) {
  testsupport::LogCapture log;
  EXPECT_NE(NPCDefineLoader::GetData(NPCType::Zombie), nullptr) << "loaded on first use";

  // Drops what the lookup above loaded, so that Init starts from nothing under the new root.
  NPCDefineLoader::Clear();
  engine::Paths::SetAssetRoot(std::filesystem::path(THORNVALE_TEST_FIXTURES) / "npc_define" / "Audio");
  log.Clear();
  NPCDefineLoader::Init();
  EXPECT_TRUE(log.Contains("[NPCDefineLoader] cant find NPCDefineSO assets in NPCDefine/"));
  // Finding no assets still counts as loaded.
  EXPECT_TRUE(NPCDefineLoader::IsLoaded());
}

}  // namespace
