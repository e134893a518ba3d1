#include "ui/UICardDisplayManager.h"

#include <algorithm>

#include "cards/Card.h"
#include "framework/Service.h"

namespace Game::UI {

void UICardDisplayManager::OnEnable() { Quillmoor::Service<Game::Scene::Battle::ICardListView>::Register(this); }
void UICardDisplayManager::OnDisable() { Quillmoor::Service<Game::Scene::Battle::ICardListView>::Unregister(this); }

std::vector<CardPtr> UICardDisplayManager::Sorted(const std::vector<CardPtr>& cards, SortType sortType,
                                                  const SortResolver& defaultSortResolver) {
  std::vector<CardPtr> sorted = cards;
  switch (sortType) {
    case SortType::Default:
      if (defaultSortResolver) sorted = defaultSortResolver(cards);
      break;
    case SortType::ByType:
      std::stable_sort(sorted.begin(), sorted.end(), [](const CardPtr& a, const CardPtr& b) {
        return static_cast<int>(a->cardData->CardType) < static_cast<int>(b->cardData->CardType);
      });
      break;
    case SortType::ByRarity:
      std::stable_sort(sorted.begin(), sorted.end(), [](const CardPtr& a, const CardPtr& b) {
        return static_cast<int>(a->cardData->CardRarity) < static_cast<int>(b->cardData->CardRarity);
      });
      break;
  }
  return sorted;
}

void UICardDisplayManager::Display(const std::vector<CardPtr>& cards, SortType sortType,
                                   SortResolver defaultSortResolver) {
  shownCards = Sorted(cards, sortType, defaultSortResolver);
  isOpen = true;
}

}  // namespace Game::UI
