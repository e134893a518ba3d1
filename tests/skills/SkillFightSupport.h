// Shared set-up of the fight tests: the battle fixture's lawn with the real
// skill classes and the small content set of fixtures/skills_fight (a shooter,
// a wall and a walker), a stand-in player behind the player-hurt receiver, and
// a helper that runs one card's action through the action phase's own routine.
#pragma once
#include <memory>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/HitFeedback.h"
#include "battle/PlayerHurtReceiver.h"
#include "battle/states/StateBattle.h"
#include "cards/CardSkillUtils.h"
#include "cards/SkillExecuteContext.h"
#include "framework/Service.h"
#include "skills/CS_Attack.h"
#include "skills/SkillClassRegistration.h"

namespace skilltests {

using battletests::BattleEconomyTest;
using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using Game::Cards::Skill::CS_Attack;
namespace battle = Game::Scene::Battle;

class StandInPlayer : public battle::IBattlePlayer {
 public:
  int health = 50;
  int Health() const override { return health; }
  void SetHealth(int value) override { health = std::max(0, value); }
  int MaxHealth() const override { return 50; }
  battle::CardInventory* GetPlayerCardInventory() override { return nullptr; }
};

class SkillFightTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    Game::Cards::Skill::RegisterSkillClasses();
    battle::GridManager::gridCoverSO.reset();
    cardtests::UseContentSet("skills_fight");
    engine::Time::timeScale = 1.0f;
    engine::World::BeginBatch();
    engine::GameObject::Create("PlayerHurt")->AddComponent<battle::PlayerHurtReceiver>();
    engine::GameObject::Create("HitFeedback")->AddComponent<battle::HitFeedback>();
    engine::World::EndBatch();
    BuildGrid(5, 5);
  }

  CardDriver* Place(CardType type, int row, int col, bool isEnemy, int health = 10) {
    CardDriver* driver = Game::Cards::CardFactory::CreateCardAtGrid(
        type, row, col, isEnemy, Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
    EXPECT_NE(driver, nullptr);
    if (!driver) return nullptr;
    driver->GetCard()->cardData->MaxHealth = std::max(health, 1);
    driver->GetCard()->cardData->SetHealth(health);
    return driver;
  }
  // Lets the drops onto the cells finish.
  void Settle() { StepSeconds(1.0f); }

  static Game::Cards::CardData& Data(CardDriver* driver) { return *driver->GetCard()->cardData; }
  static int Health(CardDriver* driver) { return Data(driver).Health(); }
  static Game::Cards::Buff::CardSkillManager& Skills(CardDriver* driver) { return *driver->GetCard()->SkillManager(); }
  battle::CardGrid* Cell(int row, int col) const { return grid->GetGrid(row, col); }

  // One action of the card, then until every hit it made is resolved.
  bool ActOnce(CardDriver* driver) {
    const bool done = StepUntilDone(driver->StartCoroutine(
        battle::StateBattle::ExecuteOneCardSkill(engine::Ref<CardDriver>(driver), std::make_shared<SkillExecuteContext>())), 60.0f);
    StepSeconds(2.0f);
    return done;
  }

  StandInPlayer player;
  Quillmoor::ScopedService<battle::IBattlePlayer> playerService_{&player};
};

}  // namespace skilltests
