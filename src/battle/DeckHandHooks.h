// Fills the card objects' hooks into the hand, the deck keeper and the pile
// flights, which live above the cards. Called once at start-up; each hook asks
// for the live manager at the moment it is used.
#pragma once

namespace Game::Scene::Battle {

struct DeckHandHooks {
  static void Register();
};

}  // namespace Game::Scene::Battle
