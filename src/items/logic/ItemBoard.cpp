/*
 * Gathers the null checks and service lookups that the item logics share, so that their event
 * handlers can pass on whatever a message holds. The card tests answer false for a null card or
 * one without data, and the lists come back empty without a grid.
 */
#include "items/logic/ItemBoard.h"

#include "battle/grid/GridManager.h"
#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/ICardPlayServices.h"
#include "engine/Random.h"
#include "framework/Service.h"

namespace Game::ITEM::Logic::Board {

bool IsFriendlyCreature(const CardData* data) {
  return data && !data->IsEnemy && data->CardClass == Game::Cards::CardClass::Creature;
}

// A card without data passes null on to the overload above, which answers false.
bool IsFriendlyCreature(const Card* card) { return card && IsFriendlyCreature(card->cardData.get()); }

bool IsEnemy(const Card* card) { return card && card->cardData && card->cardData->IsEnemy; }

bool IsFriendlySkill(const Card* card) {
  return card && card->cardData && !card->cardData->IsEnemy && card->cardData->CardClass == Game::Cards::CardClass::Skill;
}

CardDriver* Attacker(const AttackData* attack) { return attack ? attack->attacker.AsCardDriver() : nullptr; }

bool IsAlive(const CardDriver* driver) { return driver && !driver->IsDead(); }

std::vector<CardDriver*> FriendlyDrivers() {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  return grid ? grid->GetAllFriendCardDriver() : std::vector<CardDriver*>{};
}

std::vector<CardDriver*> EnemyDrivers() {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  return grid ? grid->GetAllEnemyCardDriver() : std::vector<CardDriver*>{};
}

void AddSun(int count) {
  if (auto* battle = Quillmoor::Service<Game::Cards::ICardBattle>::Get()) battle->AddSunCount(count);
}

// The threshold itself counts as a success: at 0.25, a value of 0.25 passes and 0.26 does not.
bool Roll(float threshold) { return engine::Random::Value() <= threshold; }

// A count of 3 gives 0, 1 or 2. Callers must test for -1 before indexing; an empty list draws
// nothing from the generator.
int PickIndex(int count) { return count > 0 ? engine::Random::Range(0, count) : -1; }

}  // namespace Game::ITEM::Logic::Board
