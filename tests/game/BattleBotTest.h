// The fixture of the tests that play authored battles with the bot of
// BattleBot.h: the game's own assets, and one bot kept for the test's battles.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "game/BattleBot.h"
#include "support/EngineFixture.h"

namespace battlebot {

class BattleBotTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  }
  void TearDown() override {
    bot_.reset();
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  // With `frames`, the board's hash after every frame is appended to it.
  BotOutcome Play(const std::string& path, unsigned deckOrder, std::vector<std::uint64_t>* frames = nullptr) {
    BotBattle setup;
    setup.path = path;
    setup.deckOrder = deckOrder;
    if (frames) setup.afterFrame = [frames] { frames->push_back(BoardHash()); };
    return Play(setup);
  }
  BotOutcome Play(const BotBattle& setup) {
    if (!bot_) bot_ = std::make_unique<BattleBot>();
    return bot_->Play(setup);
  }

 private:
  std::unique_ptr<BattleBot> bot_;
  std::filesystem::path previousRoot_;
};

}  // namespace battlebot
