// Where a card given to the player goes: the run's deck or one of the battle's piles.
#pragma once

namespace Game::Scene::Battle {

enum class DeckPileType : int { InventoryPile = 0, DrawPile = 1, DiscardPile = 2 };

}  // namespace Game::Scene::Battle
