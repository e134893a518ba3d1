#include "ui/UICardDisplayManager.h"

#include "ui/BattleHudSupport.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, TheCardListUsesTheCallersDefaultOrderOrItsOwnSorts) {
  auto* view = Make<Game::UI::UICardDisplayManager>("CardList");
  CardPtr wall = Bare(CardType::TorchNuts), sun = Bare(CardType::Sunflower);
  using Sort = Game::Scene::Battle::ICardListView::SortType;
  view->Display({wall, sun}, Sort::Default, [](const std::vector<CardPtr>& c) {
    return std::vector<CardPtr>(c.rbegin(), c.rend());
  });
  EXPECT_EQ(view->shownCards, (std::vector<CardPtr>{sun, wall}));
  view->Display({wall, sun}, Sort::Default, nullptr);
  EXPECT_EQ(view->shownCards, (std::vector<CardPtr>{wall, sun}));
  view->Display({wall, sun}, Sort::ByType, nullptr);
  EXPECT_EQ(view->shownCards, (std::vector<CardPtr>{sun, wall}));
}

}  // namespace
}  // namespace hudtests
