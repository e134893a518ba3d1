// Every authored battle of the game, played headless through the "Main" scene
// with the starting deck by a plain bot: each turn it plays every card the sun
// allows onto a free lawn cell in front of the enemies (shooters behind, walls
// and melee cards in the way, sun makers out of the way), then ends the turn.
// A battle the bot cannot win with the player still alive is too hard for the
// first fights of a run. Each battle is played with a few fixed deck orders,
// since the game's own shuffle follows the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/EnemyGenerator.h"
#include "battle/HandManager.h"
#include "battle/RecordingRun.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/CardsTestSupport.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameBattleState.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "framework/Service.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/config/EnumNames.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using Game::Cards::ConfigLoader;
using engine::Input;

constexpr int kDeckOrders = 3;
constexpr int kTurnLimit = 40;

// Resource paths of the battle assets, "BattleConfig/Court/Battle/court_weak_1".
std::vector<std::string> BattlePaths() {
  namespace fs = std::filesystem;
  const fs::path root(THORNVALE_SOURCE_ASSETS);
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root / ConfigLoader::BattleConfigPath)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    fs::path relative = fs::relative(entry.path(), root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string AssetName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// What the bot knows of one column: the enemies on it and in the previewed wave.
struct Lane {
  int threat = 0;       // health and armour of the enemies coming down it
  int nearestRow = 99;  // row of the nearest enemy on the board
  int firepower = 0;    // attack of the friendly cards standing in it
};

struct Outcome {
  bool won = false;
  int turns = 0;
  int healthLost = 0;
};

class AuthoredBattle : public testsupport::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  }
  void TearDown() override {
    battle::BattleConfig::RegisterLoader();
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  Outcome Play(unsigned deckOrder) {
    testsupport::ResetStatics();
    Game::Cards::CardPoolMgr::Clear();
    game::GameBootstrap::RegisterAll();
    // "Main" plays the battle named tutorial: hand it the battle under test.
    const std::string target = GetParam();
    ConfigLoader::SetBattleConfigReader(
        [target](const Quillmoor::AssetFile& asset) -> std::shared_ptr<const battle::BattleConfig> {
          if (asset.name != battle::BattleManager::TutorialBattleName) return battle::BattleConfig::Read(asset);
          auto file = Quillmoor::LoadAssetFile("BattleConfig", target);
          return file ? battle::BattleConfig::Read(*file) : nullptr;
        });
    run_ = battletests::RecordingRun{};
    lost_ = false;
    engine::Random::InitState(static_cast<int32_t>(deckOrder) + 1);
    Outcome outcome;
    if (!game::GameBootstrap::Start("Main")) return outcome;
    // The win is recorded instead of leading on to the next battle.
    run_.randomCards = [](Game::Cards::CardAccess access, int count) -> std::optional<battle::CardConfigList> {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      return rogue ? rogue->GetRandomCardDatas(access, count) : std::nullopt;
    };
    Quillmoor::ScopedService<battle::IBattleRun> installed(&run_);
    // The deck in an order of our own, before the opening hand is dealt.
    Quillmoor::Event::EventMgr::AddListener<EventDefine_Game::BeforeDrawInitialCard>(
        [deckOrder](EventDefine_Game::BeforeDrawInitialCard*) { OrderDrawPile(deckOrder); });
    // The hit that would end the run is recorded and taken back, so that the
    // battle stays on screen to be reported.
    Quillmoor::Event::EventMgr::AddListener<Game::Events::GameEvent::GameEventMessage::OnPlayerHurt>(
        [this](Game::Events::GameEvent::GameEventMessage::OnPlayerHurt* hurt) {
          auto* rogue = Game::Rogue::RogueManager::Instance();
          if (!hurt || !rogue || !rogue->player || hurt->hurtValue < rogue->player->data.Health()) return;
          lost_ = true;
          hurt->hurtValue = 0;
        },
        1000);
    StepSeconds(3.0f);
    manager_ = battle::BattleManager::Instance();
    // A lost run leaves for the menu, taking the run manager with it.
    engine::Ref<Game::Rogue::RogueManager> rogue(Game::Rogue::RogueManager::Instance());
    auto health = [&] { return lost_ ? 0 : rogue && rogue->player ? rogue->player->data.Health() : 0; };
    if (!manager_ || !rogue) return outcome;
    const int startHealth = health();
    while (!Won() && outcome.turns < kTurnLimit && health() > 0) {
      PlayHand();
      Input::TapKey(engine::KeyCode::Space);
      Step();
      ++outcome.turns;
      if (!StepUntilPlayersTurn(90.0f)) break;
    }
    outcome.won = Won() && health() > 0;
    outcome.healthLost = startHealth - health();
    return outcome;
  }

 private:
  void StepSeconds(float seconds) {
    const double until = engine::Time::unscaledTime + seconds - 1e-6;
    while (engine::Time::unscaledTime < until) Step();
  }

  static void OrderDrawPile(unsigned deckOrder) {
    auto* deck = battle::DeckManager::Instance();
    if (!deck || !deck->drawPile) return;
    auto cards = deck->drawPile->GetCards();
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
      return a->cardData->CardType < b->cardData->CardType;
    });
    std::mt19937 order(deckOrder);
    std::shuffle(cards.begin(), cards.end(), order);
    deck->drawPile->InitPile(cards);
  }

  void RightClick() {
    Input::PressMouseButton(1);
    Step();
    Input::ReleaseMouseButton(1);
    StepSeconds(0.5f);
  }
  bool StepUntilPlayersTurn(float limit) {
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    const double until = engine::Time::time + limit;
    auto busy = [&] {
      auto* live = battle::BattleManager::Instance();
      return !Won() && !lost_ && live &&
             (sequence->QueuedCount() + sequence->ExecutingCount() > 0 ||
              !dynamic_cast<battle::StateDefault*>(live->GetFSM().GetCurrentState()));
    };
    do Step();
    while (busy() && engine::Time::time < until);
    return !busy();
  }

  static std::vector<Lane> Lanes(const battle::GridManager& grid) {
    std::vector<Lane> lanes(grid.Width());
    for (const auto& cell : grid.grids) {
      CardDriver* driver = cell ? cell->GetCardDriver() : nullptr;
      if (!driver || driver->IsDead()) continue;
      const auto& data = *driver->GetCard()->cardData;
      Lane& lane = lanes[cell->Col];
      if (data.IsEnemy) {
        lane.threat += data.Health() + data.Defence();
        lane.nearestRow = std::min(lane.nearestRow, cell->Row);
      } else if (data.AttackRange() > 0) {
        lane.firepower += data.AttackDamage() * std::max(1, data.AttackMultiplier());
      }
    }
    if (auto* generator = battle::EnemyGenerator::Instance())
      for (const auto& [col, card] : generator->nextList)
        if (card && col >= 0 && col < grid.Width()) lanes[col].threat += card->cardData->Health() + card->cardData->Defence();
    return lanes;
  }

  static bool Plantable(battle::CardGrid* cell, const Game::Cards::CardData& data) {
    if (!cell || !cell->IsEmpty()) return false;
    const auto& kinds = data.plantableGridTypList;
    return std::find(kinds.begin(), kinds.end(), cell->gridType) != kinds.end();
  }

  // Where the bot plays a creature card, or none.
  static battle::CardGrid* ChooseCell(const Game::Cards::CardData& data) {
    auto* grid = battle::GridManager::Instance();
    if (!grid || data.CardClass != Game::Cards::CardClass::Creature) return nullptr;
    const std::vector<Lane> lanes = Lanes(*grid);
    const int centre = grid->Width() / 2;
    std::vector<int> cols(grid->Width());
    for (int c = 0; c < grid->Width(); ++c) cols[c] = c;
    auto byNeed = [&](int a, int b) {
      const int needA = lanes[a].threat - 4 * lanes[a].firepower, needB = lanes[b].threat - 4 * lanes[b].firepower;
      if (needA != needB) return needA > needB;
      if (lanes[a].nearestRow != lanes[b].nearestRow) return lanes[a].nearestRow < lanes[b].nearestRow;
      return std::abs(a - centre) < std::abs(b - centre);
    };
    auto cellAt = [&](int row, int col) { return Plantable(grid->GetGrid(row, col), data) ? grid->GetGrid(row, col) : nullptr; };
    const bool attacker = data.AttackDamage() > 0;
    if (attacker && data.AttackRange() >= 2) {
      // A shooter: the lane that needs it most, out of reach of its enemy.
      std::sort(cols.begin(), cols.end(), byNeed);
      for (int col : cols)
        for (int row : {1, 0, 2})
          if (row < lanes[col].nearestRow - 1 || lanes[col].nearestRow == 99)
            if (auto* cell = cellAt(row, col)) return cell;
    } else if (attacker) {
      // A melee card: right in front of the nearest enemy, else where one will come.
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].nearestRow < lanes[b].nearestRow; });
      for (int col : cols)
        if (lanes[col].nearestRow != 99)
          if (auto* cell = cellAt(lanes[col].nearestRow - 1, col)) return cell;
      std::sort(cols.begin(), cols.end(), byNeed);
      for (int col : cols)
        if (auto* cell = cellAt(2, col)) return cell;
    } else if (data.MaxHealth >= 6) {
      // A wall: in the way of the most threatening lane.
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].threat > lanes[b].threat; });
      for (int col : cols)
        for (int row = std::min(2, lanes[col].nearestRow - 1); row >= 0; --row)
          if (auto* cell = cellAt(row, col)) return cell;
    } else {
      // A sun maker: at the back of the quietest lane.
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].threat < lanes[b].threat; });
      for (int row : {0, 1})
        for (int col : cols)
          if (auto* cell = cellAt(row, col)) return cell;
    }
    return nullptr;
  }

  // Plays every card the sun allows, each onto the cell the bot picks for it.
  void PlayHand() {
    auto* hand = battle::HandManager::Instance();
    std::set<const CardDriver*> tried;
    for (int guard = 0; hand && guard < 12; ++guard) {
      CardDriver* pick = nullptr;
      battle::CardGrid* cell = nullptr;
      for (CardDriver* driver : hand->GetCardDrivers()) {
        if (tried.count(driver) || !driver->IsAbleToDisplay()) continue;
        tried.insert(driver);
        if ((cell = ChooseCell(*driver->GetCard()->cardData))) {
          pick = driver;
          break;
        }
      }
      if (!pick) return;
      ClickAt(pick->transform().position());
      StepSeconds(0.6f);
      auto* display = dynamic_cast<battle::StateDisplay*>(manager_->GetFSM().GetCurrentState());
      if (!display || display->target.Get() != pick) {
        ADD_FAILURE() << "could not pick " << pick->GetCard()->cardData->CardName;
        return;
      }
      ClickAt(cell->transform().position());
      StepSeconds(0.8f);
      EXPECT_EQ(cell->GetCardDriver(), pick) << pick->GetCard()->cardData->CardName << " at " << cell->Row << ","
                                             << cell->Col;
      RightClick();
    }
  }

  battle::BattleManager* manager_ = nullptr;
  battletests::RecordingRun run_;
  bool Won() const { return !run_.ledOn.empty(); }
  bool lost_ = false;
  std::filesystem::path previousRoot_;
};

TEST_P(AuthoredBattle, TheStartingDeckWinsIt) {
  auto file = Quillmoor::LoadAssetFile("BattleConfig", GetParam());
  ASSERT_TRUE(file);
  for (unsigned order = 0; order < kDeckOrders; ++order) {
    const Outcome outcome = Play(order);
    EXPECT_TRUE(outcome.won) << "deck order " << order << ": not won after " << outcome.turns << " turns, "
                             << outcome.healthLost << " health lost";
    std::printf("[ battle ] %-34s order %u: %s in %2d turns, %d health lost\n", AssetName(GetParam()).c_str(), order,
                outcome.won ? "won " : "LOST", outcome.turns, outcome.healthLost);
  }
}

INSTANTIATE_TEST_SUITE_P(Content, AuthoredBattle, ::testing::ValuesIn(BattlePaths()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return AssetName(info.param); });

}  // namespace

namespace {

// Enemies of the water: only on grounds with water rows.
const CardType kWaterEnemies[] = {CardType::FisherZombie, CardType::SeaweedZombie, CardType::ShellZombie};

// The run draws weak, strong and elite battles by pool; the console's fight
// command finds lawn battles under Court/Battle and water ones under Beach.
class AuthoredBattleTable : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    game::GameBootstrap::RegisterAll();
    UseContent(THORNVALE_SOURCE_ASSETS);
    ConfigLoader::LoadResources();
  }
  // Health, armour and twice the attack of every enemy the battle brings.
  static int Strength(const battle::BattleConfig& config) {
    int total = 0;
    auto add = [&](CardType type) {
      if (const auto* card = ConfigLoader::CardConfigsDic->Find(type))
        total += (*card)->StartHealth + (*card)->StartArmor + 2 * (*card)->StartAttackDamage;
    };
    for (const auto& set : config.initialCardConfig) add(set.cardType);
    for (const auto& turn : config.turnList)
      for (const auto& set : turn.CardSetList) add(set.type);
    return total;
  }
};

TEST_F(AuthoredBattleTable, EveryBattleFitsItsGroundAndTheKindsGrowInStrength) {
  std::map<std::string, std::vector<int>> strengthByKind;
  for (const std::string& path : BattlePaths()) {
    SCOPED_TRACE(path);
    auto config = ConfigLoader::FindBattleAsset(AssetName(path));
    ASSERT_TRUE(config && config->EnvironmentSO);
    const auto& ground = *config->EnvironmentSO;
    const bool water = !ground.WaterRowList.empty();
    if (path.rfind("BattleConfig/Court/Battle/", 0) == 0) {
      EXPECT_FALSE(water) << "a water battle among the lawn ones";
    }
    if (path.rfind("BattleConfig/Beach/", 0) == 0) {
      EXPECT_TRUE(water) << "a lawn battle among the water ones";
    }

    std::set<std::pair<int, int>> cells;
    for (const auto& set : config->initialCardConfig) {
      EXPECT_TRUE(set.row >= 0 && set.row < ground.RowCount && set.col >= 0 && set.col < ground.ColCount)
          << "initial enemy at " << set.row << "," << set.col;
      EXPECT_TRUE(cells.insert({set.row, set.col}).second) << "two initial enemies at " << set.row << "," << set.col;
    }
    std::vector<CardType> enemies;
    for (const auto& set : config->initialCardConfig) enemies.push_back(set.cardType);
    for (size_t t = 0; t < config->turnList.size(); ++t) {
      std::set<int> columns;
      for (const auto& set : config->turnList[t].CardSetList) {
        EXPECT_TRUE(set.col >= 0 && set.col < ground.ColCount) << "wave " << t << " column " << set.col;
        EXPECT_TRUE(columns.insert(set.col).second) << "wave " << t << " names column " << set.col << " twice";
        enemies.push_back(set.type);
      }
    }
    EXPECT_FALSE(enemies.empty());
    for (CardType type : enemies)
      if (std::find(std::begin(kWaterEnemies), std::end(kWaterEnemies), type) != std::end(kWaterEnemies)) {
        EXPECT_TRUE(water) << Quillmoor::EnumToString(type) << " on a ground without water";
      }

    const std::string name = AssetName(path);
    for (const char* kind : {"weak", "strong", "elite"})
      if (name.find(kind) != std::string::npos) strengthByKind[kind].push_back(Strength(*config));
    if (name.find("elite") != std::string::npos) {
      EXPECT_EQ(config->battleType, battle::BattleType::Elite);
    }
  }
  auto mean = [&](const char* kind) {
    const auto& values = strengthByKind[kind];
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
  };
  EXPECT_GE(strengthByKind["weak"].size(), 4u);
  EXPECT_GE(strengthByKind["strong"].size(), 4u);
  EXPECT_GE(strengthByKind["elite"].size(), 3u);
  EXPECT_LT(mean("weak"), mean("strong"));
  EXPECT_LT(mean("strong"), mean("elite"));
}

}  // namespace
