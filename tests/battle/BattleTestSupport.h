// Shared set-up of the battle economy tests: the card-board fixture with the
// small content set in fixtures/battle_economy (plain, opening-hand and retained
// creatures and skills, an enemy and a boss), stand-in tag classes, the command
// sequence host, the item modifiers cleared per test, and stand-ins for the
// interface panels that record what they were asked and keep the real timings.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleEnvironmentSO.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/HandManager.h"
#include "battle/IBattlePlayer.h"
#include "battle/IBattleUIServices.h"
#include "battle/SunManager.h"
#include "battle/grid/GridManager.h"
#include "battle/grid/GridTemplates.h"
#include "cards/CardBoardSupport.h"
#include "cards/ICardPlayServices.h"
#include "cards/IItemQuery.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Time.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"

namespace battletests {

using boardtests::CardBoardTest;
using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using CardPtr = std::shared_ptr<Card>;
namespace battle = Game::Scene::Battle;

class InherentTag : public Game::Cards::Skill::CardSkillBase {};
class RetainTag : public Game::Cards::Skill::CardSkillBase {};

// Records every flight; the shuffle flight lasts as the real panel's does.
class RecordingTweenPanel : public battle::ICardTweenPanel {
 public:
  struct Flight {
    std::string kind;
    size_t cards = 0;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float delay = 0.0f;
  };
  std::vector<Flight> flights;
  std::vector<CardPtr> flownCards;
  double shuffleStartedAt = -1.0;
  double shuffleEndedAt = -1.0;

  void CardEnterPileTween(const CardPtr& card, glm::vec2 from, glm::vec2 to, float delay) override {
    flights.push_back({"one", 1, from, to, delay});
    flownCards.push_back(card);
  }
  void CardEnterPileTween(const CardPtr& card, glm::vec3, glm::vec2 to, float delay) override {
    flights.push_back({"one from world", 1, {}, to, delay});
    flownCards.push_back(card);
  }
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 to) override {
    flights.push_back({"list", cards.size(), {}, to, 1.0f});
    flownCards.insert(flownCards.end(), cards.begin(), cards.end());
  }
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3, glm::vec2 to, float delay) override {
    flights.push_back({"list from world", cards.size(), {}, to, delay});
    flownCards.insert(flownCards.end(), cards.begin(), cards.end());
  }
  engine::Routine CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 from, glm::vec2 to, float fly,
                                             float, float, float) override {
    if (cards.empty()) co_return;
    flights.push_back({"shuffle", cards.size(), from, to, 0.0f});
    shuffleStartedAt = engine::Time::time;
    co_await engine::WaitSeconds{fly + static_cast<float>(cards.size() - 1) * 0.03f};
    shuffleEndedAt = engine::Time::time;
  }
};

// The battle manager's sun, as far as the hand's highlight and the buffs ask it;
// the cards pay nothing and schedule nothing here.
class SunOnlyBattle : public Game::Cards::ICardBattle {
 public:
  bool IsSunCountEnough(int cost) const override {
    auto* sun = battle::SunManager::Instance();
    return sun && sun->CurrentSunCount >= cost;
  }
  void AddSunCount(int) override {}
  void AddSunCount(int count, const glm::vec3& from) override {
    if (auto* sun = battle::SunManager::Instance()) sun->AddSun(count, from);
  }
  void AddTodoInTheNextTurnOfStart(std::function<void()>) override {}
};

// The player holds at most the one item a test names.
class OwnedItemQuery : public Game::ITEM::IItemQuery {
 public:
  std::optional<Game::ITEM::ItemType> owned;
  bool PlayerHasItem(Game::ITEM::ItemType item) const override { return owned == item; }
  std::optional<Game::ITEM::ItemType> ParseItemType(const std::string&) const override { return std::nullopt; }
  ItemPtr GetItemData(Game::ITEM::ItemType) const override { return nullptr; }
  Game::ITEM::ItemType GetType(const Game::ITEM::PassiveItem&) const override { return Game::ITEM::ItemType::Scallion; }
  std::string GetName(const Game::ITEM::PassiveItem&) const override { return ""; }
  std::string GetRichTextName(const Game::ITEM::PassiveItem&) const override { return ""; }
  std::string GetDescription(const Game::ITEM::PassiveItem&) const override { return ""; }
};

class BattleEconomyTest : public CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    RegisterSkill<InherentTag>("TAG_Inherent");
    RegisterSkill<RetainTag>("TAG_Retain");
    battle::GridTemplates::Register();
    battle::GridManager::gridCoverSO.reset();
    cardtests::UseContentSet("battle_economy");
    ReloadSoundKeys();
    Quillmoor::Event::EventMgrCoroutine::Init();
    battle::GameBattleState::ClearState();
    MyInput::CLear();
    Game::ITEM::GameGloabalState::ClearState();
    engine::World::BeginBatch();
    engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
    engine::World::EndBatch();
    Quillmoor::Cmd::CmdSequenceManager::ClearState();
  }

  void TearDown() override {
    panelService_.reset();
    CardBoardTest::TearDown();
  }

  void UsePanel() { panelService_.emplace(&panel); }

  static CardPtr Make(CardType type, bool isEnemy = false) { return Game::Cards::CardFactory::CreateCard(type, isEnemy); }
  static std::vector<CardPtr> MakeMany(CardType type, int count) {
    std::vector<CardPtr> cards;
    for (int i = 0; i < count; ++i) cards.push_back(Make(type));
    return cards;
  }

  // The deck keeper with its two piles and the hand, as the battle scene holds them.
  battle::DeckManager* BuildDeck() {
    engine::World::BeginBatch();
    engine::GameObject* root = engine::GameObject::Create("Deck");
    deck = root->AddComponent<battle::DeckManager>();
    deck->drawPile = engine::GameObject::Create("DrawPile", &root->transform())->AddComponent<battle::CardPileDisplayer>();
    deck->discardPile =
        engine::GameObject::Create("DiscardPile", &root->transform())->AddComponent<battle::CardPileDisplayer>();
    hand = engine::GameObject::Create("Hand")->AddComponent<battle::HandManager>();
    deck->handManager = hand;
    engine::World::EndBatch();
    return deck;
  }

  battle::SunManager* BuildSun() {
    engine::World::BeginBatch();
    sun = engine::GameObject::Create("Sun")->AddComponent<battle::SunManager>();
    engine::World::EndBatch();
    return sun;
  }

  // The lawn: `rows` x `cols` lawn cells with the last row for enemies.
  battle::GridManager* BuildGrid(int rows = 5, int cols = 5) {
    battle::BattleEnvironmentSO so;
    so.PlantableRowList = {0, 1};
    so.RowCount = rows;
    so.ColCount = cols;
    engine::World::BeginBatch();
    grid = engine::GameObject::Create("GridManager")->AddComponent<battle::GridManager>();
    engine::World::EndBatch();
    grid->Init(so);
    return grid;
  }

  // Starts a frame-stepped routine on the game manager and returns its handle.
  engine::Coroutine Run(engine::Routine routine) {
    auto* host = engine::FindObjectOfType<Quillmoor::GameManager>();
    EXPECT_NE(host, nullptr);
    return host->StartCoroutine(std::move(routine));
  }
  template <class Message>
  engine::Coroutine Raise() {
    return Run(Quillmoor::Event::EventMgrCoroutine::Trigger<Message>());
  }
  // Steps frames until the routine ends; false if it is still running after `limit` seconds.
  bool StepUntilDone(const engine::Coroutine& running, float limit = 30.0f) {
    const double until = engine::Time::time + limit;
    while (running.IsRunning() && engine::Time::time < until) Step();
    return !running.IsRunning();
  }
  bool StepUntilSequenceIdle(float limit = 30.0f) {
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    const double until = engine::Time::time + limit;
    Step();
    auto busy = [&] { return sequence->QueuedCount() + sequence->ExecutingCount() > 0; };
    while (busy() && engine::Time::time < until) Step();
    StepFrames(2);
    return !busy();
  }

  // The run-wide item modifiers the battle reads.
  int& sunBonus = Game::ITEM::GameGloabalState::FriendlySunPerTurnBonus;
  int& extraDraw = Game::ITEM::GameGloabalState::FriendlyExtraDrawPerTurn;
  int& handSizeBonus = Game::ITEM::GameGloabalState::FriendlyMaxHandSizeBonus;
  int& hitCap = Game::ITEM::GameGloabalState::PlayerSingleHitDamageCap;
  std::optional<Game::ITEM::ItemType>& ownedItem = items_.owned;
  RecordingTweenPanel panel;
  battle::DeckManager* deck = nullptr;
  battle::HandManager* hand = nullptr;
  battle::SunManager* sun = nullptr;
  battle::GridManager* grid = nullptr;

 private:
  SunOnlyBattle sunOnly_;
  Quillmoor::ScopedService<Game::Cards::ICardBattle> sunOnlyService_{&sunOnly_};
  OwnedItemQuery items_;
  Quillmoor::ScopedService<Game::ITEM::IItemQuery> itemsService_{&items_};
  std::optional<Quillmoor::ScopedService<battle::ICardTweenPanel>> panelService_;
};

}  // namespace battletests
