// What the item logics ask of the battle: who is a friendly creature, the
// friendly and enemy card objects on the lawn, the battle's sun and the chance
// rolls, all on the engine's shared generator so that a seeded battle repeats.
#pragma once
#include <vector>

namespace Game::Cards {
class Card;
class CardData;
class CardDriver;
}  // namespace Game::Cards
class AttackData;

namespace Game::ITEM::Logic::Board {

using Game::Cards::Card;
using Game::Cards::CardData;
using Game::Cards::CardDriver;

bool IsFriendlyCreature(const CardData* data);
bool IsFriendlyCreature(const Card* card);
bool IsEnemy(const Card* card);
// A card of the player's skill class (a record that is not an enemy's).
bool IsFriendlySkill(const Card* card);
// The card object that dealt the hit while it still exists, or none.
CardDriver* Attacker(const AttackData* attack);
// A card object that is on the lawn and not dead.
bool IsAlive(const CardDriver* driver);

// The living card objects of each side on the lawn, in the lawn's order; empty
// without a lawn.
std::vector<CardDriver*> FriendlyDrivers();
std::vector<CardDriver*> EnemyDrivers();

// Sun for the running battle; nothing outside one.
void AddSun(int count);
// A uniform value in [0, 1] not above the threshold.
bool Roll(float threshold);
// An index in [0, count), or -1 for none.
int PickIndex(int count);

}  // namespace Game::ITEM::Logic::Board
