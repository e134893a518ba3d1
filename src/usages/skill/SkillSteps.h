// The small board steps the skill cards' effects share: who counts as a
// friend or a creature, moving a card to a cell, a white flash, a sound at a
// place, and a kill without an attacker that waits for the death pipeline.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/Routine.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards
namespace Game::Scene::Battle {
class CardGrid;
}

namespace Game::Cards::Usage::Steps {

using Game::Scene::Battle::CardGrid;

inline constexpr const char* MoveSound = "move";

bool IsFriend(const Card* card);
bool IsCreature(const Card* card);
bool IsFriendCreature(const Card* card);
// The card's driver is there, alive and has its card.
bool IsLive(const CardDriver* driver);

// The card slides to the cell over 0.2 s, leaving its old one; no card-shown message.
void MoveTo(CardDriver& driver, CardGrid& cell);
void Flash(CardDriver& driver, float inTime = 0.1f, float holdTime = 0.2f, float outTime = 0.2f);
void PlayAt(const std::string& key, const glm::vec3& position, float volume);
// The cell one row up, towards the rows the enemies come from (forward for a
// friend, back for an enemy); none beyond the last row.
CardGrid* NextRow(const CardGrid* cell);
// The card's death pipeline without an attacker, waited for; its removal goes
// on beside it on the card's own object.
engine::Routine Kill(CardDriver* driver);

}  // namespace Game::Cards::Usage::Steps
