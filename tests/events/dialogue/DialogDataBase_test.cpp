// The parsed dialogue map: built from a text asset, a random variant per key,
// and the map's own variant handed out so that a change to it stays.
#include "events/dialogue/DialogDataBase.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/TextAsset.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Dialog::DialogDataBase;

// Loads small scripts with InitMap and reads them back with Get. Both are static calls on one
// shared map, so a test loads the script it needs before it looks up a key. The fixture's script
// has one key with a single variant, one with three and one with none. Log captures tell the
// failures that have to be reported from the lookups that have to stay quiet.
class DialogDataBaseTest : public testsupport::EngineTest {
 protected:
  engine::TextAsset script{"NPCDefine/Dialog/Test",
                           "@One\n{\n{\n\"only\"\n}\n}\n@Three\n{\n{\n\"a\"\n}\n{\n\"b\"\n}\n{\n\"c\"\n}\n}\n@Empty\n{\n}\n"};
};

TEST_F(DialogDataBaseTest, FailsAndSaysWhyWithoutAScriptOrWithoutKeys) {
  testsupport::LogCapture log;
  EXPECT_FALSE(DialogDataBase::InitMap(nullptr));
  EXPECT_TRUE(log.Contains("[DialogDataBase] 加载对话内容失败，请检索路径是否正确"));
  EXPECT_EQ(DialogDataBase::Get("One"), nullptr);
  EXPECT_TRUE(log.Contains("[DialogDataBase] dialogMap is not initialized"));

  const engine::TextAsset empty{"NPCDefine/Dialog/Empty", "// nothing here\n"};
  EXPECT_FALSE(DialogDataBase::InitMap(&empty));
  EXPECT_TRUE(log.Contains("[DialogDataBase] dialogMap解析失败"));
}

TEST_F(DialogDataBaseTest, GivesEachVariantAtRandomAndTheMapsOwnObject) {
  ASSERT_TRUE(DialogDataBase::InitMap(&script));
  // Opened after InitMap, so the check for no lines covers just the lookups below.
  testsupport::LogCapture log;
  const uint64_t draws = engine::Random::DrawCount();
  std::set<std::string> seen;
  // A fair pick among three variants misses a given one in 60 draws with odds of (2/3)^60, about 3
  // in 10^11, so this does not fail by chance.
  for (int i = 0; i < 60; ++i) seen.insert(DialogDataBase::Get("Three")->sequenceList.at(0).content);
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(engine::Random::DrawCount(), draws) << "what is said never moves the run's shared generator";

  // "One" has a single variant, so the second Get has to land on the object that was just changed.
  auto* only = DialogDataBase::Get("One");
  ASSERT_NE(only, nullptr);
  only->ShouldFocusCamera = true;
  EXPECT_TRUE(DialogDataBase::Get("One")->ShouldFocusCamera) << "the change stays in the map";

  EXPECT_EQ(DialogDataBase::Get("Empty"), nullptr);
  EXPECT_EQ(DialogDataBase::Get("Missing"), nullptr);
  EXPECT_TRUE(log.Lines().empty()) << "a missing or empty key is silence";
}

TEST_F(DialogDataBaseTest, ANewScriptReplacesTheWholeMapAndClearDropsIt) {
  ASSERT_TRUE(DialogDataBase::InitMap(&script));
  const engine::TextAsset other{"NPCDefine/Dialog/Other", "@Two\n{\n{\n\"x\"\n}\n}\n"};
  ASSERT_TRUE(DialogDataBase::InitMap(&other));
  EXPECT_EQ(DialogDataBase::Get("One"), nullptr);
  EXPECT_NE(DialogDataBase::Get("Two"), nullptr);
  DialogDataBase::Clear();
  EXPECT_FALSE(DialogDataBase::IsLoaded());
}

}  // namespace
