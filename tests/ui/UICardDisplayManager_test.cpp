/*
 * Exercises the full-screen card list in its two uses, viewing a pile and picking cards from it.
 * Display and OpenForSelection fill the same panel and may be called while it is open; a running
 * pick is then cancelled through its callback. A pick ends by confirmation, by an allowed exit or
 * by being replaced. The panel holds one input handle while open, however often it is refilled,
 * and gives it back on closing. Card objects come from a pool that covers the visible rows, so
 * clicks go through the shown drivers.
 */
#include "ui/UICardDisplayManager.h"

#include "cards/view/CardTemplates.h"
#include "cards/view/UICardDriver.h"
#include "engine/Input.h"
#include "engine/ui/ScrollRect.h"
#include "framework/input/MyInput.h"
#include "support/LogCapture.h"
#include "ui/BattleHudSupport.h"

namespace hudtests {
namespace {

using Game::UI::UICardDisplayManager;
using Sort = Game::Scene::Battle::ICardListView::SortType;

class CardListTest : public BattleHudTest {
 protected:
  // Screen size and card templates are in place before the list is created, and one frame passes
  // before a test uses it.
  void SetUp() override {
    BattleHudTest::SetUp();
    engine::Input::SetScreenSize(1280, 720);
    Game::Cards::CardTemplates::Register();
    engine::World::BeginBatch();
    list = UICardDisplayManager::CreateOnCanvas(engine::GameObject::Create("Scene")->transform());
    engine::World::EndBatch();
    Step();
  }
  // Clicks the shown card object of that card.
  void Click(const CardPtr& card) {
    // Calls the click handler directly, without pointer input. Drivers exist for visible cards, so
    // a card scrolled out of view is reported as a failure.
    for (auto* driver : list->ShownDrivers())
      if (driver->card == card) {
        list->OnPoolCardClicked(driver);
        return;
      }
    ADD_FAILURE() << "card not shown";
  }
  UICardDisplayManager* list = nullptr;
};

TEST_F(CardListTest, TheViewerUsesTheCallersDefaultOrderOrItsOwnSorts) {
  CardPtr wall = Bare(CardType::TorchNuts), sun = Bare(CardType::Sunflower);
  // The caller's function reverses the list here, which tells its order apart from the plain given
  // order that a null function leaves.
  list->Display({wall, sun}, Sort::Default,
                [](const std::vector<CardPtr>& c) { return std::vector<CardPtr>(c.rbegin(), c.rend()); });
  EXPECT_EQ(list->displayList, (std::vector<CardPtr>{sun, wall}));
  list->Display({wall, sun}, Sort::Default, nullptr);
  EXPECT_EQ(list->displayList, (std::vector<CardPtr>{wall, sun}));
  list->Display({wall, sun}, Sort::ByType, nullptr);
  EXPECT_EQ(list->displayList, (std::vector<CardPtr>{sun, wall}));
  // By rarity, then by type (the pea shooter after the other two); equal keys keep the given order.
  CardPtr rare = Bare(CardType::PeaShooter), pea = Bare(CardType::PeaShooter), pea2 = Bare(CardType::PeaShooter);
  rare->cardData->CardRarity = Game::Cards::CardRarity::Rare;
  list->Display({rare, wall, pea, sun, pea2}, Sort::ByRarity, nullptr);
  // The common cards come first, ordered by type: sun, wall, then pea and pea2 in the order given.
  // The rare pea shooter was first in the input and ends last, since rarity outranks type.
  EXPECT_EQ(list->displayList, (std::vector<CardPtr>{sun, wall, pea, pea2, rare}));
  EXPECT_TRUE(list->IsOpen());
  EXPECT_EQ(MyInput::HandleList().back(), "UI");
  list->Exit();
  EXPECT_FALSE(list->IsOpen());
  // Four Display calls are matched by a single Exit, so refilling an open panel must not take the
  // handle again.
  EXPECT_TRUE(MyInput::IsEnabled()) << "the handle is given back once";
}

TEST_F(CardListTest, PickLimitsAndHintsFollowTheRequest) {
  // The request comes first: limits, hint and number of cards offered. The run values are the
  // limits in force after correction.
  struct Row {
    int min, max;
    std::string hint;
    int offered;
    int runMin, runMax;
    bool confirmAtOnce;
  };
  // A negative minimum becomes 0. A maximum below the minimum is raised to it, so 2 and 1 run as 2
  // and 2. With 5 and 5 on two cards the minimum falls to 2 but the maximum stays 5, which the
  // hint shows too. A hint of blanks counts as none and gets the built-in wording. Confirming with
  // nothing picked works just where the running minimum is 0.
  const Row rows[] = {
      {-2, 0, "", 3, 0, 0, true},
      {0, UICardDisplayManager::NoLimit, "", 3, 0, UICardDisplayManager::NoLimit, true},
      {2, UICardDisplayManager::NoLimit, "", 3, 2, UICardDisplayManager::NoLimit, false},
      {1, 1, "   ", 3, 1, 1, false},
      {1, 3, "", 3, 1, 3, false},
      {2, 1, "选两张", 3, 2, 2, false},
      // More than is offered: lowered, so the panel can always be confirmed.
      {5, 5, "", 2, 2, 5, false},
  };
  const std::string expectedHints[] = {"请选择 0 张卡牌",     "点击卡牌多选，确认完成", "至少选 2 张（可多选）",
                                       "请选择 1 张卡牌",     "请选择 1 到 3 张卡牌",   "选两张",
                                       "请选择 2 到 5 张卡牌"};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(i);
    // A new capture per row keeps an earlier row's warning out of this row's count.
    testsupport::LogCapture log;
    // Each row opens over the pick before it without closing; null callbacks are accepted.
    list->OpenForSelection(Bare(row.offered), nullptr, Sort::Default, row.min, row.max, row.hint, true, nullptr);
    EXPECT_EQ(list->minPickRequired, row.runMin);
    EXPECT_EQ(list->maxPickAllowed, row.runMax);
    EXPECT_EQ(list->HintText(), expectedHints[i]);
    EXPECT_EQ(list->CanConfirm(), row.confirmAtOnce);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), row.min > row.offered ? 1 : 0);
  }
  list->Exit();
  EXPECT_EQ(list->HintText(), "") << "no pick runs";
}

TEST_F(CardListTest, TheConfirmGetsThePicksInClickOrderAfterThePanelCloses) {
  auto cards = Bare(4);
  std::vector<CardPtr> confirmed;
  bool closedFirst = false;
  list->OpenForSelection(
      cards,
      [&](const std::vector<CardPtr>& picked) {
        // Whether the panel is open is recorded inside the callback, because after
        // TryCompleteSelection returns it would be closed in either order.
        confirmed = picked;
        closedFirst = !list->IsOpen();
      },
      Sort::Default, 1, 3, "", false, nullptr);
  Click(cards[2]);
  Click(cards[0]);
  Click(cards[3]);
  Click(cards[1]);  // a fourth is ignored at the maximum
  EXPECT_FALSE(list->IsPicked(cards[1]));
  // Picks go 2, 0, 3, then 0 leaves and 1 is added at the end, giving 2, 3, 1. A card picked later
  // does not take over the freed place in the order.
  Click(cards[0]);  // unpicked
  Click(cards[1]);  // now there is room
  list->Exit();     // manual closing is not allowed: stays open
  EXPECT_TRUE(list->IsOpen());
  list->TryCompleteSelection();
  EXPECT_EQ(confirmed, (std::vector<CardPtr>{cards[2], cards[3], cards[1]}));
  EXPECT_TRUE(closedFirst);
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(CardListTest, AMaximumOfOneReplacesThePickAndResortingDropsPicks) {
  auto cards = Bare(3);
  // With a maximum of one, a click on another card swaps the pick instead of being ignored as at a
  // larger maximum.
  list->OpenForSelection(cards, nullptr, Sort::Default, 1, 1, "", true, nullptr);
  Click(cards[0]);
  Click(cards[1]);
  EXPECT_EQ(list->selectedOrder, (std::vector<CardPtr>{cards[1]}));
  Click(cards[1]);
  EXPECT_TRUE(list->selectedOrder.empty()) << "a click on the picked card unpicks it";
  Click(cards[2]);
  // A new sort order starts the pick over, so a caller cannot count on earlier clicks surviving
  // it.
  list->Resort(Sort::ByType);
  EXPECT_TRUE(list->selectedOrder.empty());
  for (auto* driver : list->ShownDrivers()) EXPECT_FALSE(list->IsPicked(driver->card));
}

TEST_F(CardListTest, ASupersededPickIsCancelledAndAnAllowedExitCancelsAfterClosing) {
  int cancels = 0, confirms = 0;
  // This pick forbids manual closing. That blocks Exit but not replacement by another request, and
  // its cancel callback has to run then.
  list->OpenForSelection(
      Bare(2), [&](const std::vector<CardPtr>&) { ++confirms; }, Sort::Default, 1, 1, "", false, [&] { ++cancels; });
  list->OpenForSelection(
      Bare(2), [&](const std::vector<CardPtr>&) { ++confirms; }, Sort::Default, 1, 1, "", true,
      [&] {
        ++cancels;
        EXPECT_FALSE(list->IsOpen());
      });
  EXPECT_EQ(cancels, 1) << "the first pick is told it will never confirm";
  list->Exit();
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(confirms, 0);
  // The viewer over a running pick cancels it too.
  list->OpenForSelection(Bare(2), nullptr, Sort::Default, 1, 1, "", false, [&] { ++cancels; });
  list->Display(Bare(2), Sort::Default);
  EXPECT_EQ(cancels, 3);
  EXPECT_FALSE(list->selectionMode);
  // The replaced pick had forbidden closing, but that ban goes with it: the viewer can be exited
  // and the input handle returns.
  list->Exit();
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(CardListTest, LongListsKeepOnlyTheVisibleCardObjects) {
  // The width is 650; less 5 of padding on both sides it is 640, exactly three cards of 200 and
  // two gaps of 20. Zero sizes must still give one column, as the row count divides by it.
  EXPECT_EQ(UICardDisplayManager::ColumnCount(3 * 200 + 2 * 20 + 10, 5, 5, 200, 20), 3);
  EXPECT_EQ(UICardDisplayManager::ColumnCount(100, 0, 0, 0, 0), 1);
  // Ten cards in three columns need four rows: 7 + 9 + 4 * 280 + 3 * 20 = 1196. An empty list has
  // no rows or gaps, just the paddings, 16.
  EXPECT_FLOAT_EQ(UICardDisplayManager::ContentHeight(10, 3, 7, 9, 280, 20), 7 + 9 + 4 * 280 + 3 * 20);
  EXPECT_FLOAT_EQ(UICardDisplayManager::ContentHeight(0, 3, 7, 9, 280, 20), 16);

  auto deck = Bare(60);
  list->Display(deck, Sort::Default);
  Step();
  const auto shown = list->ShownDrivers();
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), deck.size()) << "only the visible rows have card objects";
  EXPECT_EQ(shown.front()->card, deck.front());
  // Taken before scrolling, so any object made for the newly visible rows would show as growth.
  const size_t objects = list->pool.size();
  // A normalized position of 0 is the bottom of the list, hence the deck's last card is expected
  // at the end of the shown drivers.
  list->scrollRect->SetVerticalNormalizedPosition(0.0f);
  Step();
  EXPECT_EQ(list->pool.size(), objects) << "scrolling reuses the objects";
  EXPECT_EQ(list->ShownDrivers().back()->card, deck.back());
}

}  // namespace
}  // namespace hudtests
