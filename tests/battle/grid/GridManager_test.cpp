/*
 * Runs the battle grid with real cards: a board is built from an environment, cards are put on it
 * mostly through the card factory, and the tests read back cells, drivers, marks and events.
 * BuildBoard must come before the first placement, because the factory refuses to create a card
 * while no manager exists. Binding a card to its cell is immediate, but its display event comes
 * only after stepped time, so the tests step the world before they check what was shown. Rows
 * count upwards to row 4, the entry row where enemies come in.
 */
#include "battle/grid/GridManager.h"

#include <gtest/gtest.h>

#include "battle/BattleEnvironmentSO.h"
#include "battle/grid/GridCoverView.h"
#include "battle/grid/GridTemplates.h"
#include "cards/CardBoardSupport.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillUtils.h"
#include "cards/EventDefine_Dialog.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/event/GameEventMessage.h"
#include "support/LogCapture.h"

namespace boardtests {
namespace {

using Game::Cards::CardFactory;
using Game::Cards::CardSkillUtils;
using Game::Cards::CardStateType;
using Game::Cards::GridType;
using Game::Scene::Battle::BattleEnvironmentSO;
using Game::Scene::Battle::CardGrid;
using Game::Scene::Battle::GridManager;
using Msg = Game::Events::GameEvent::GameEventMessage;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;
using Quillmoor::Event::EventMgr;

class GridTest : public CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    Game::Scene::Battle::GridTemplates::Register();
    // The cover table is static and would outlive a single test, so it is dropped before a board
    // is built.
    GridManager::gridCoverSO.reset();
  }

  // The 5x5 ground of the board tests: lawn rows 0 and 1, water row 1, a pool
  // in the middle and a lawn cell in the entry row.
  GridManager* BuildBoard(bool withLists = true) {
    // Without the lists the environment keeps its defaults, which leaves the entry row as the only
    // special part of the board.
    BattleEnvironmentSO so;
    if (withLists) {
      so.PlantableRowList = {0, 1};
      so.WaterRowList = {1};
      // Entries read row, column, kind. The second one asks for lawn at (4, 0) on purpose, to
      // clash with the entry row.
      so.specialGridList = {{2, 2, GridType::water}, {4, 0, GridType::lawn}};
    }
    engine::World::BeginBatch();
    auto* manager = engine::GameObject::Create("GridManager")->AddComponent<GridManager>();
    engine::World::EndBatch();
    manager->Init(so);
    return manager;
  }
  // Shortens a row to the first two letters of each kind plus a space, so five lawn cells read "la
  // la la la la " with the trailing space included in the expected strings.
  static std::string Kinds(const GridManager& manager, int row) {
    std::string kinds;
    for (int col = 0; col < manager.Width(); ++col)
      kinds += Quillmoor::EnumToString(manager.GetGrid(row, col)->gridType).substr(0, 2) + " ";
    return kinds;
  }
  // Goes through the factory, so the result is null when the cell is missing or occupied. A test
  // that wants to displace an occupant has to call SetCard itself.
  static CardDriver* Place(CardType type, int row, int col, bool isEnemy = false) {
    return CardFactory::CreateCardAtGrid(type, row, col, isEnemy, Placement::Normal);
  }
};

TEST_F(GridTest, CellKindsComeFromTheEnvironmentWithTheLastRowForEnemies) {
  GridManager* manager = BuildBoard();
  ASSERT_EQ(manager->grids.size(), 25u);
  EXPECT_EQ(Kinds(*manager, 0), "la la la la la ");
  // A water row keeps the kind lawn; what sets it apart from row 0 is the separate water effect
  // flag checked below.
  EXPECT_EQ(Kinds(*manager, 1), "la la la la la ");
  EXPECT_EQ(Kinds(*manager, 2), "Un Un wa Un Un ");
  EXPECT_EQ(Kinds(*manager, 3), "Un Un Un Un Un ");
  EXPECT_EQ(Kinds(*manager, 4), "En En En En En ") << "the special lawn cell in the entry row stays an entry";
  for (int i = 0; i < 25; ++i) {
    CardGrid* grid = manager->grids[static_cast<size_t>(i)].Get();
    // Index 13, for example, must be row 2, column 3, as 2 * 5 + 3 = 13.
    EXPECT_EQ(grid->Row * 5 + grid->Col, i) << "row-major order";
    EXPECT_EQ(grid->IsWaterEffectEnabled, grid->Row == 1);
    // Cells are one unit wide and positioned by their centre, columns along x and rows along z:
    // row 2, column 3 lies at (3.5, 0, 2.5). Halves are exact in floating point, so plain equality
    // works.
    EXPECT_EQ(grid->transform().position(), glm::vec3(grid->Col + 0.5f, 0, grid->Row + 0.5f));
  }

  GridManager* bare = BuildBoard(false);
  // With nothing configured row 0 is no longer lawn, yet row 4 still is the entry row: that kind
  // follows from the position, not from the lists.
  EXPECT_EQ(Kinds(*bare, 0), "Un Un Un Un Un ");
  EXPECT_EQ(Kinds(*bare, 4), "En En En En En ");
}

TEST_F(GridTest, LookupsOutsideTheLawnGiveNone) {
  GridManager* manager = BuildBoard();
  EXPECT_EQ(manager->GetGrid(0, 5), nullptr);
  EXPECT_EQ(manager->GetGrid(-1, 0), nullptr);
  EXPECT_EQ(manager->GetGrid(5, 0), nullptr);
  CardGrid* grid = nullptr;
  // Column -1 is accepted here and wraps to the row below: 1 * 5 - 1 = 4 is the index of (0, 4).
  // GetGrid, in contrast, gives null for a column outside 0 to 4, as (0, 5) shows.
  ASSERT_TRUE(manager->TryGetGrid(1, -1, grid));
  EXPECT_EQ(std::make_pair(grid->Row, grid->Col), std::make_pair(0, 4));
  EXPECT_FALSE(manager->TryGetGrid(-1, 0, grid));
  // The output still held (0, 4) from the call before, so this shows that a failed lookup
  // overwrites it with null.
  EXPECT_EQ(grid, nullptr);
  CardGrid* corner = manager->GetGrid(0, 0);
  // Up means a higher row number, so the corner at row 0 has nothing below it and (1, 0) above it.
  EXPECT_EQ(manager->GetNearGrid(corner, GridManager::GridDir::down), nullptr);
  EXPECT_EQ(manager->GetNearGrid(corner, GridManager::GridDir::up), manager->GetGrid(1, 0));
  EXPECT_EQ(CardSkillUtils::FindNearGrid(4, corner), nullptr);
  EXPECT_EQ(CardSkillUtils::FindNearGrid(2, corner), nullptr);
  // Direction 3 raises the column by one, from (0, 0) to (0, 1), while 4 and 2 find no cell from
  // this corner.
  EXPECT_EQ(CardSkillUtils::FindNearGrid(3, corner), manager->GetGrid(0, 1));
}

TEST_F(GridTest, PlacingDropsTheCardShowsItAndFloatsItOnWater) {
  GridManager* manager = BuildBoard();
  std::vector<Placement> shown;
  EventMgr::AddListener<Msg::OnCardDisplay>([&](Msg::OnCardDisplay* m) { shown.push_back(m->placementType); });
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 2);
  CardDriver* floater = Place(CardType::NutsWall, 1, 3);
  CardDriver* zombie = Place(CardType::NormalZombie, 4, 2, true);
  ASSERT_TRUE(shooter && floater && zombie);
  // State and target cell are checked before any step, so both must already be set when the
  // factory returns.
  EXPECT_EQ(shooter->cardStateType, CardStateType::Battle);
  EXPECT_EQ(shooter->TargetGrid(), manager->GetGrid(0, 2));
  EXPECT_TRUE(shown.empty()) << "shown 0.2 s after placing";
  // Half a second covers the 0.2 s delay of the display event and the drop onto the cell, whose
  // end position is compared below.
  StepSeconds(0.5f);
  EXPECT_EQ(shown, (std::vector<Placement>{Placement::Normal, Placement::Normal})) << "friendly cards only";
  EXPECT_NEAR(glm::distance(shooter->transform().position(), manager->GetGrid(0, 2)->transform().position()), 0.0f, 1e-4f);
  EXPECT_EQ(manager->GetAllFriendCardDriver(), (std::vector<CardDriver*>{shooter, floater}));
  EXPECT_EQ(manager->GetAllEnemyCardDriver(), (std::vector<CardDriver*>{zombie}));
  auto stateOf = [](CardDriver* d) {
    return d->CardView->Transform()->gameObject()->GetComponent<engine::anim::Animator>()->CurrentState();
  };
  // Cell (1, 3) has the kind lawn, so the floating pose depends on the water effect of the row and
  // not on the cell's kind.
  EXPECT_EQ(stateOf(floater), "Float") << "row 1 is a water row";
  EXPECT_EQ(stateOf(shooter), "");
}

TEST_F(GridTest, PlacingOnAnOccupiedCellUnbindsTheOccupantAndTheMarksSeeItLeaveFirst) {
  GridManager* manager = BuildBoard();
  CardGrid* cell = manager->GetGrid(0, 1);
  std::vector<std::string> marks;
  CardDriver* first = Place(CardType::PeaShooter, 0, 1);
  // The cell is already occupied when the mark is added, so the add callback runs inside this
  // call.
  cell->AddGridMark("guard", [&](CardDriver* d) { marks.push_back("add " + d->GetCard()->cardData->CardName); },
                    [&](CardDriver* d) { marks.push_back("remove " + d->GetCard()->cardData->CardName); });
  // The name "guard" is taken, so this second mark is ignored: its callback never writes to the
  // list, neither now nor when the next card arrives.
  cell->AddGridMark("guard", [&](CardDriver*) { marks.push_back("second add"); }, nullptr);
  EXPECT_EQ(marks, (std::vector<std::string>{"add 豌豆"})) << "a mark on an occupied cell hears the card at once";

  CardDriver* second = MakeDriver(CardType::NutsWall);
  // Calling the cell directly skips the factory's occupied check. The mark must hear the old card
  // leave before the new one arrives, otherwise an effect tied to the cell would briefly cover
  // both.
  cell->SetCard(second, true, false, Placement::Normal);
  EXPECT_EQ(marks, (std::vector<std::string>{"add 豌豆", "remove 豌豆", "add 坚果墙"}));
  EXPECT_EQ(cell->GetCardDriver(), second);
  // The reference tests false once its object is destroyed, so this tells a card that was merely
  // unbound from one that is gone.
  ASSERT_TRUE(engine::Ref<CardDriver>(first)) << "unbound, not destroyed";
  EXPECT_EQ(first->cardStateType, CardStateType::Default);
  EXPECT_EQ(first->TargetGrid(), nullptr);

  // Moving a card on: the old cell lets it go, the card hears old, none, new.
  std::vector<std::pair<CardGrid*, CardGrid*>> changes;
  second->OnCardGridChange.AddListener([&](CardGrid* a, CardGrid* b) { changes.emplace_back(a, b); });
  CardGrid* next = manager->GetGrid(0, 2);
  // No call empties the old cell; taking the card onto the new one has to release it there as
  // well.
  next->SetCard(second, false, false, Placement::Normal);
  EXPECT_TRUE(cell->IsEmpty());
  EXPECT_EQ(marks.back(), "remove 坚果墙");
  // The move is reported in two steps, (cell, none) and then (none, next), so a listener sees the
  // card without a cell in between.
  EXPECT_EQ(changes, (std::vector<std::pair<CardGrid*, CardGrid*>>{{cell, nullptr}, {nullptr, next}}));
  // The listener writes to a local vector while the card lives on, so it is detached before that
  // vector goes out of scope.
  second->OnCardGridChange.RemoveAllListeners();

  cell->RemoveGridMark("guard");
  // Removing a name that was never added does nothing.
  cell->RemoveGridMark("nothing");
  EXPECT_TRUE(cell->CardMarks.empty());
}

TEST_F(GridTest, TheFactoryRefusesOccupiedAndMissingCellsWithItsLines) {
  testsupport::LogCapture log;
  // This has to run before BuildBoard, since it covers the refusal for a missing manager.
  EXPECT_EQ(Place(CardType::PeaShooter, 0, 0), nullptr);
  EXPECT_TRUE(log.Contains("gridmanager null"));

  GridManager* manager = BuildBoard();
  CardDriver* occupant = Place(CardType::PeaShooter, 0, 0);
  ASSERT_NE(occupant, nullptr);
  EXPECT_EQ(Place(CardType::NutsWall, 0, 0), nullptr);
  EXPECT_TRUE(log.Contains("card occupied"));
  EXPECT_EQ(manager->GetGrid(0, 0)->GetCardDriver(), occupant);
  EXPECT_EQ(occupant->cardStateType, CardStateType::Battle);

  EXPECT_EQ(Place(CardType::PeaShooter, 9, 2), nullptr);
  EXPECT_TRUE(log.Contains("row:9col:2 grid is not exists"));

  // The entry row.
  CardDriver* entering = CardFactory::CreateCardAtReadyGrid(CardType::NormalZombie, 3, true);
  // Only a column is passed; the row is the last one, so column 3 means cell (4, 3). A second card
  // for the same column is refused, as is column 7, which lies beyond the board.
  ASSERT_NE(entering, nullptr);
  EXPECT_EQ(entering->TargetGrid(), manager->GetGrid(4, 3));
  EXPECT_EQ(CardFactory::CreateCardAtReadyGrid(CardType::NormalZombie, 3, true), nullptr);
  EXPECT_EQ(CardFactory::CreateCardAtReadyGrid(CardType::NormalZombie, 7, true), nullptr);
  EXPECT_TRUE(log.Contains("grid4:7 not exists"));
}

TEST_F(GridTest, DisplayHooksStartOnPlacementAndReplacingSwapsTheCardOnItsCell) {
  GridManager* manager = BuildBoard();
  auto card = CardFactory::CreateCard(CardType::PeaShooter);
  // The skill is added before the card is placed, because its display hook starts with the
  // placement; the log is read before any time has passed.
  card->SkillManager()->AddCardSkill("Watcher", false);
  CardDriver* old = CardFactory::CreateCardAtGrid(card, 0, 3, false, Placement::Normal);
  EXPECT_EQ(WatcherSkill::log, (std::vector<std::string>{"display"}));
  // Lets the first card's own display event go by before the listener is added. Otherwise the list
  // would also hold its Normal placement next to the Fusion one.
  StepSeconds(0.5f);

  std::vector<Placement> shown;
  int killed = 0;
  EventMgr::AddListener<Msg::OnCardDisplay>([&](Msg::OnCardDisplay* m) { shown.push_back(m->placementType); });
  EventMgr::AddListener<Msg::OnCardKilled>([&](Msg::OnCardKilled*) { ++killed; });
  // The raw pointer dangles once the replaced card is destroyed; the reference can still be asked
  // whether the object exists.
  engine::Ref<CardDriver> oldRef(old);
  auto merged = CardFactory::CreateCard(CardType::NutsWall);
  merged->SkillManager()->AddCardSkill("Watcher", false);
  // Replacing binds the new card to the cell at once and removes the old object later. It is not a
  // death, so no killed event may be raised.
  old->ReplaceAs(merged);
  CardDriver* now = manager->GetGrid(0, 3)->GetCardDriver();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->GetCard(), merged.get());
  EXPECT_EQ(ViewOf(*now).effects.back(), "flash 1.0");
  StepSeconds(0.5f);
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(killed, 0);
  EXPECT_EQ(shown, (std::vector<Placement>{Placement::Fusion}));
  EXPECT_EQ(WatcherSkill::log, (std::vector<std::string>{"display", "display"}));
  EXPECT_EQ(manager->GetGrid(0, 3)->GetCardDriver(), now) << "the old object's end leaves the new card in place";
}

TEST_F(GridTest, ADyingCardFreesItsCellAndTheLaneWalkLooksPastFriendsAndTheDead) {
  GridManager* manager = BuildBoard();
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0);
  Place(CardType::NutsWall, 1, 0);
  CardDriver* dying = Place(CardType::NormalZombie, 2, 0, true);
  CardDriver* live = Place(CardType::Boss1, 3, 0, true);
  StepSeconds(0.3f);
  CardGrid* from = manager->GetGrid(0, 0);
  Game::Cards::Card* source = shooter->GetCard();
  // Direction 0 walks up the rows of column 0. A reach of 4 passes the friendly wall at row 1 and
  // stops at the enemy at row 2; a reach of 1 covers the wall alone and finds no target, and a
  // reach of 0 looks at no cell.
  EXPECT_EQ(CardSkillUtils::FindTargetCard(source, from, 0, 4), dying);
  EXPECT_EQ(CardSkillUtils::FindTargetCard(source, from, 0, 1), nullptr);
  EXPECT_EQ(CardSkillUtils::FindTargetCard(source, from, 0, 0), nullptr);
  // This variant takes no account of sides, so the friendly wall at (1, 0) is the first hit.
  EXPECT_EQ(CardSkillUtils::FindTargetCardIgnoreForce(from, 0, 4), manager->GetGrid(1, 0)->GetCardDriver());

  dying->Hurt(5);
  Step();
  EXPECT_TRUE(dying->IsDead());
  // With the card at row 2 dead, the same walk goes on to the enemy at row 3.
  EXPECT_EQ(CardSkillUtils::FindTargetCard(source, from, 0, 4), live);
  EXPECT_TRUE(manager->GetGrid(2, 0)->IsEmpty()) << "the removal frees the cell before the animation";
  EXPECT_EQ(manager->GetAllEnemyCardDriver(), (std::vector<CardDriver*>{live}));

  manager->CleanAllCards();
  Step();
  EXPECT_TRUE(manager->GetAllCardDrivers().empty());
  for (const auto& grid : manager->grids) EXPECT_TRUE(grid->IsEmpty());
}

TEST_F(GridTest, OutlineMarkerAndCovers) {
  testsupport::LogCapture log;
  GridManager* manager = BuildBoard();
  CardGrid* cell = manager->GetGrid(1, 1);
  cell->ShowAttackRange(true, -1);
  EXPECT_TRUE(cell->attackRange->activeSelf());
  // The sign of the second argument ends up in the marker's z scale and flips it. The next call
  // shows that the scale is updated even while the marker is being hidden.
  EXPECT_LT(cell->attackRange->transform().localScale().z, 0.0f);
  cell->ShowAttackRange(false, 1);
  EXPECT_GT(cell->attackRange->transform().localScale().z, 0.0f);

  cell->SetLineAnimation("Highlight");  // hidden: nothing
  EXPECT_FALSE(log.Contains("Highlight"));
  cell->ShowLine(true);
  cell->ChangeLineColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(cell->outline->material()->GetColor("_EmissionColor"), engine::Color(1, 0, 0, 1));

  cell->SetCover(Game::Scene::Battle::GridCoverType::Lawn);
  EXPECT_TRUE(cell->gridCoverRenderer->gameObject()->activeSelf());
  {
    auto request = cell->gridCoverRenderer->GetMessage();
    EXPECT_EQ(request.target.Get(), &cell->gridCoverRenderer->transform());
    ASSERT_EQ(request.panelList.size(), 1u);
    ASSERT_EQ(request.panelList[0]->contents.size(), 1u);
    EXPECT_EQ(request.panelList[0]->contents[0].Title, "草坪");
    EXPECT_EQ(request.panelList[0]->contents[0].Message, "可以在上面种植");
  }
  // The fixture's cover table has no lotus.
  cell->SetCover(Game::Scene::Battle::GridCoverType::Lotus);
  EXPECT_TRUE(log.Contains("havent register this Cover type:Lotus"));
}

TEST_F(GridTest, TheGraffitiTriggerReportsTheFirstPaintedCardOfEachBattle) {
  BuildBoard();
  std::vector<bool> firsts;
  EventMgr::AddListener<EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay>(
      [&](EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay m) { firsts.push_back(m.IsFirstGraffitiCardThisBattle); });
  // Gives the card custom art before it is placed, which is what separates it from the plain
  // Repeater further down.
  auto painted = [](CardType type) {
    auto card = CardFactory::CreateCard(type);
    card->cardData->SetCustomArtPng(std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I',
                                                      'H', 'D', 'R', 0, 0, 0, 2, 0, 0, 0, 2});
    return card;
  };
  // The start of a battle resets the "first painted card" state, so the same board can serve for
  // two battles.
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
  CardFactory::CreateCardAtGrid(painted(CardType::PeaShooter), 0, 0, false, Placement::Normal);
  CardFactory::CreateCardAtGrid(painted(CardType::NutsWall), 0, 1, false, Placement::Normal);
  CardFactory::CreateCardAtGrid(CardType::Repeater, 0, 2, false, Placement::Normal);
  // Longer than the 0.2 s display delay, so the first battle's cards are reported before the next
  // battle begins.
  StepSeconds(0.3f);
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
  CardFactory::CreateCardAtGrid(painted(CardType::PeaShooter), 0, 3, false, Placement::Normal);
  StepSeconds(0.3f);
  // Four cards were placed but only three reports are expected, since the Repeater has no custom
  // art. The last true belongs to the second battle.
  EXPECT_EQ(firsts, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace boardtests
