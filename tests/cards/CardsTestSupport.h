// Shared set-up of the card tests: the classes the fixture skill assets name,
// and the registry loaded from a fixture content set.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "engine/ClassRegistry.h"
#include "engine/Paths.h"
#include "support/EngineFixture.h"

namespace cardtests {

// Switches the registry to the content set in tests/fixtures/<name>: its skill
// and card assets, loaded afresh.
inline void UseContentSet(const std::string& name) {
  engine::Paths::SetAssetRoot(std::filesystem::path(THORNVALE_TEST_FIXTURES) / name);
  Game::Cards::ConfigLoader::Clear();
  Game::Cards::ConfigLoader::LoadSkillConfig();
  Game::Cards::ConfigLoader::LoadCardConfig();
}

struct StandIn {
  virtual ~StandIn() = default;
};

inline void RegisterStandIn(const std::string& fullName, const std::string& base = "") {
  engine::ClassRegistry::Register<StandIn, StandIn>(fullName, base);
}

class RegistryTest : public ::testing::Test {
 protected:
  void UseContent(const std::filesystem::path& root) {
    engine::Paths::SetAssetRoot(root);
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::CardPoolMgr::Clear();
  }
  // The classes the fixture skill assets name.
  static void RegisterSkillStandIns() {
    RegisterStandIn("Game.Cards.Skill.CS_Attack");
    RegisterStandIn("Game.Cards.Skill.CS_AttackIndiscriminate", "Game.Cards.Skill.CS_Attack");
    RegisterStandIn("Game.Cards.Buff.Buff_Power");
  }
  void SetUp() override {
    testsupport::ResetStatics();
    previous_ = engine::Paths::AssetRoot();
    RegisterSkillStandIns();
    UseContent(THORNVALE_TEST_FIXTURES "/config_basic");
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previous_);
    testsupport::ResetStatics();
  }
  std::filesystem::path previous_;
};

}  // namespace cardtests
