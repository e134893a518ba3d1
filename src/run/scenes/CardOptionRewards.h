// The card reward groups that a won battle hands to the card choice: one group
// after another, one card taken from each. The switcher keeps them with its
// chain of scenes and gives the same list to the card choice when it is made.
#pragma once
#include <list>
#include <memory>
#include <vector>

namespace Game::Cards {
class CardConfig;
}

namespace Game::Scene {

using CardOptionGroup = std::vector<std::shared_ptr<const Game::Cards::CardConfig>>;
using CardOptionRewards = std::list<CardOptionGroup>;

}  // namespace Game::Scene
