// The card list view: shows a set of cards in a chosen order. The battle's piles
// open it with an order of their own as the default sort. Until the view is
// drawn it keeps the list it would show.
#pragma once
#include <vector>

#include "battle/IBattleUIServices.h"
#include "framework/BaseMonoManager.h"

namespace Game::UI {

using Game::Scene::Battle::CardPtr;

class UICardDisplayManager : public Quillmoor::BaseMonoManager<UICardDisplayManager>,
                             public Game::Scene::Battle::ICardListView {
 public:
  // The ICardListView service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  std::vector<CardPtr> shownCards;
  bool isOpen = false;

  void Display(const std::vector<CardPtr>& cards, SortType sortType, SortResolver defaultSortResolver) override;
  void Close() { isOpen = false; }

  static std::vector<CardPtr> Sorted(const std::vector<CardPtr>& cards, SortType sortType,
                                     const SortResolver& defaultSortResolver);
};

}  // namespace Game::UI
