// What the random events ask of the card picker: a list of cards to pick from
// and one confirm callback with the picked cards. The picker belongs to the
// interface, above the events, and registers itself as this service while it
// can pick.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleUIServices.h"

namespace Game::Cards {
class Card;
}

namespace Game::GameEvent {

class IEventCardPicker {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  using SortType = Game::Scene::Battle::ICardListView::SortType;
  using Confirm = std::function<void(const std::vector<CardPtr>&)>;

  virtual ~IEventCardPicker() = default;
  // Calls onConfirm (or onCancel, when cancelling is allowed) at most once.
  virtual void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType sortType, int minSelect,
                                int maxSelect, const std::string& hint, bool allowManualCancel,
                                std::function<void()> onCancel) = 0;
};

}  // namespace Game::GameEvent
