// A named watcher on one cell: told of every card that comes to stand on the
// cell and of every card that leaves it, while it exists. A protecting skill uses
// marks to follow its card from cell to cell.
#pragma once
#include <functional>

namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene::Battle {

struct GridMark {
  std::function<void(Game::Cards::CardDriver*)> OnCardAdd;
  std::function<void(Game::Cards::CardDriver*)> OnCardRemove;
};

}  // namespace Game::Scene::Battle
