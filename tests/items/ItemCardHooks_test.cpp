// The items that react to cards put on the lawn and to cards dying: each row an
// item, what is placed or killed, and the numbers that come out.
#include <functional>

#include "battle/DeckUtils.h"
#include "items/ItemBattleSupport.h"
#include "items/logic/Item_FirePea.h"
#include "items/logic/Item_PeaceFlag.h"
#include "skills/CS_Loop.h"

namespace itemtests {
namespace {

namespace battle = Game::Scene::Battle;
using CardHooks = ItemBattleTest;

// Fresh() starts every row over, so sun and flashes are checked as totals, while the hand is
// checked as a difference because it may already hold cards. Each placement is settled before the
// next, so the item has dealt with one card before another arrives.
TEST_F(CardHooks, ACardShownOnTheLawn) {
  struct Row {
    ItemType item;
    CardType placed;
    int placements;
    const char* measured;
    std::function<int(CardDriver*)> measure;  // on the last card placed
    int expected;
    int sun;
    int drawn;
    int flashes;
  };
  // For rows whose result shows in sun, hand or flashes and not on the card itself; with an
  // expected 0 the card check then passes by itself.
  const auto none = [](CardDriver*) { return 0; };
  // The pairs mark where an effect starts. Four placements leave the Scallion silent and the fifth
  // pays 1 sun with one flash; the TransportTruck draws for a NutsWall but not for a PeaShooter,
  // and an item that does nothing must not flash.
  const Row rows[] = {
      {ItemType::Scallion, CardType::PeaShooter, 4, "nothing", none, 0, 0, 0, 0},
      {ItemType::Scallion, CardType::PeaShooter, 5, "nothing", none, 0, 1, 0, 1},
      {ItemType::GhostHand, CardType::PeaShooter, 1, "temporary shield", Layers<Buff::Buff_Buffer_Temp>, 1, 0, 0, 1},
      {ItemType::ShatteredCore, CardType::NutsWall, 1, "armour", [](CardDriver* d) { return Data(d).Defence(); }, 3, 0, 0, 1},
      {ItemType::ToiletPaper, CardType::PeaShooter, 1, "power", Layers<Buff::Buff_Power>, 1, 0, 0, 1},
      {ItemType::TransportTruck, CardType::NutsWall, 1, "nothing", none, 0, 0, 1, 1},
      {ItemType::TransportTruck, CardType::PeaShooter, 1, "nothing", none, 0, 0, 0, 0},
      {ItemType::Baguette, CardType::PeaShooter, 1, "temporary power", Layers<Buff::Buff_TempPower>, 1, 0, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item) + " x" + std::to_string(row.placements));
    Fresh();
    // The draw pile needs cards or the TransportTruck could draw nothing. The hand is counted
    // after the second has passed, so cards that arrive meanwhile are not taken for the item's
    // draw.
    battle::DeckUtils::AddCardsToDeck(MakeMany(CardType::PeaShooter, 3), battle::DeckPileType::DrawPile);
    StepSeconds(1.0f);
    const int handBefore = hand->GetCurrentCardCount();
    auto& item = Own(row.item);
    CardDriver* last = nullptr;
    for (int i = 0; i < row.placements; ++i) {
      last = Place(row.placed, i / 5, i % 5, false);
      Settle();
    }
    EXPECT_EQ(row.measure(last), row.expected) << row.measured;
    EXPECT_EQ(Sun(), row.sun);
    EXPECT_EQ(hand->GetCurrentCardCount() - handBefore, row.drawn);
    EXPECT_EQ(flashes, row.flashes);
    if (row.item == ItemType::Scallion) {
      // Payout starts the count over: 4 placements leave 4, while 5 leave 5 % 5 = 0.
      EXPECT_EQ(item.Counter(), row.placements % 5);
    }
  }
}

TEST_F(CardHooks, AMergedPlacementIsNotCountedByTheScallion) {
  auto& item = Own(ItemType::Scallion);
  for (int i = 0; i < 4; ++i) Place(CardType::PeaShooter, 0, i, false);
  Settle();
  ASSERT_EQ(item.Counter(), 4);
  // The counter stands one short of a payout, so a fusion wrongly counted would show twice: the
  // counter would be 0 and the sun 1.
  Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, 1, 0, false,
                                             Game::Events::GameEvent::OnCardDisplayPlacementType::Fusion);
  Settle();
  EXPECT_EQ(item.Counter(), 4);
  EXPECT_EQ(Sun(), 0);
}

TEST_F(CardHooks, ACardKilledOnTheLawn) {
  struct Row {
    ItemType item;
    bool friendDies;
    bool enemyWitness;
    // Health before minus health after, so a heal is negative: the friend going from 5 to 7 gives
    // -2.
    int witnessHealthLost;  // the other card of the dying card's side or the enemy watching
    int flashes;
  };
  const Row rows[] = {
      {ItemType::CharonsAshes, true, true, 2, 1},
      {ItemType::CharonsAshes, true, false, 0, 0},  // no enemy to hurt: no flash
      {ItemType::CharonsAshes, false, true, 0, 0},
      {ItemType::Candy, true, false, -2, 1},        // the wounded friend is healed
      {ItemType::Candy, false, true, 0, 0},
      {ItemType::Cola, false, true, 0, 1},
      {ItemType::Cola, true, false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item) + (row.friendDies ? " friend dies" : " enemy dies"));
    Fresh();
    CardDriver* dying = row.friendDies ? Place(CardType::PeaShooter, 0, 0, false) : Place(CardType::NormalZombie, 4, 0, true);
    CardDriver* witness = row.enemyWitness ? Place(CardType::NormalZombie, 4, 3, true, 10)
                                           : Place(CardType::NutsWall, 1, 3, false, 5);
    // Leaves the friend at 5 of 10, so a heal of 2 is not cut off by the maximum.
    Data(witness).MaxHealth = 10;
    Settle();
    Own(row.item);
    const int before = Health(witness);
    Kill(dying);
    EXPECT_EQ(before - Health(witness), row.witnessHealthLost);
    EXPECT_EQ(flashes, row.flashes);
  }
}

TEST_F(CardHooks, TheTombstoneReturnsHalfTheDeadPlantsButNeverALoopingOne) {
  UsePanel();
  engine::Random::InitState(34);
  Own(ItemType::Tombstone);
  int returned = 0;
  for (int i = 0; i < 20; ++i) {
    const auto before = deck->discardPile->GetCards().size();
    Kill(Place(CardType::PeaShooter, 0, i % 5, false));
    const bool back = deck->discardPile->GetCards().size() == before + 1;
    returned += back ? 1 : 0;
    EXPECT_EQ(flashes, returned);
  }
  // The return is random, so with the seed fixed above the count is held to a wide band, 4 to 16
  // of 20, around the expected 10.
  EXPECT_GT(returned, 3);
  EXPECT_LT(returned, 17);
  EXPECT_EQ(panel.flights.size(), static_cast<size_t>(returned)) << "each flies to the discard pile";

  const auto before = deck->discardPile->GetCards().size();
  for (int i = 0; i < 8; ++i) {
    CardDriver* looping = PlaceWith("Loop", CardType::PeaShooter, 0, i % 5, false);
    ASSERT_TRUE(Skills(looping).IsContainsSkill<Game::Cards::Skill::CS_Loop>());
    Kill(looping);
  }
  EXPECT_EQ(flashes, returned) << "a looping card comes back by itself";
  // A looping card may reach the discard pile by its own skill, so the bound allows one card per
  // death and no second copy from the item.
  EXPECT_LE(deck->discardPile->GetCards().size(), before + 8);
}

TEST_F(CardHooks, TheFirePeaFollowsFriendlyPlantsAndForgetsThemWhenTheBattleIsWon) {
  // One plant stands before the item is owned and one comes after, which covers both ways the item
  // starts to follow a plant.
  CardDriver* early = Place(CardType::PeaShooter, 0, 0, false);
  Settle();
  auto& item = Own(ItemType::FirePea);
  auto* logic = static_cast<Game::ITEM::Logic::Item_FirePea*>(item.logic.get());
  CardDriver* later = Place(CardType::PeaShooter, 0, 1, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 1, true);
  Settle();
  EXPECT_EQ(logic->FollowedCount(), 2u) << "the plant already there and the new one; never the enemy";
  for (CardDriver* plant : {early, later}) {
    Skills(plant).AddCardBuff("Power", 1);
    // One layer of Power added brings 2 of temporary power and one flash, so the two plants
    // account for both flashes expected below.
    EXPECT_EQ(Layers<Buff::Buff_TempPower>(plant), 2);
  }
  Skills(enemy).AddCardBuff("Power", 1);
  EXPECT_EQ(Layers<Buff::Buff_TempPower>(enemy), 0);
  EXPECT_EQ(flashes, 2);

  Kill(later);
  EXPECT_EQ(logic->FollowedCount(), 1u);
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnGameWinCoroutine>()));
  EXPECT_EQ(logic->FollowedCount(), 0u) << "nothing is held into the next battle";
  // The plant is still on the lawn but no longer followed, so this buff adds no third flash.
  Skills(early).AddCardBuff("Power", 1);
  EXPECT_EQ(flashes, 2);
  // A plant destroyed without dying (merged away, the lawn cleared) is never reached again.
  CardDriver* merged = Place(CardType::PeaShooter, 1, 1, false);
  Settle();
  EXPECT_EQ(logic->FollowedCount(), 1u);
  grid->CleanAllCards();
  StepSeconds(1.0f);
  Place(CardType::PeaShooter, 1, 1, false);
  Settle();
  // One and not two: the new plant counts and the destroyed one has dropped out.
  EXPECT_EQ(logic->FollowedCount(), 1u);
  (void)merged;
}

TEST_F(CardHooks, ThePeaceFlagArmoursThePlantsThatHitNothingAFifthOfASecondApart) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
  CardDriver* wallA = Place(CardType::NutsWall, 0, 1, false);
  CardDriver* wallB = Place(CardType::NutsWall, 0, 2, false);
  CardDriver* wallC = Place(CardType::NutsWall, 1, 2, false);
  Place(CardType::NormalZombie, 4, 0, true);
  Settle();
  auto& item = Own(ItemType::PeaceFlag);
  auto* logic = static_cast<Game::ITEM::Logic::Item_PeaceFlag*>(item.logic.get());
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  ASSERT_TRUE(ActOnce(shooter));
  const double start = engine::Time::time;
  // Raised but not yet waited for, so that the test can look in at 0.15 seconds, after the first
  // wall has its armour and before the second.
  auto end = Raise<EventDefine_Game::OnBattleEndCoroutine>();
  StepSeconds(0.15f);
  EXPECT_EQ(Data(wallA).Defence(), 2) << "the first idle plant";
  EXPECT_EQ(Data(wallB).Defence(), 0) << "the next one waits";
  ASSERT_TRUE(StepUntilDone(end));
  // Measured from before the raise, so the 0.15 seconds already stepped count too.
  EXPECT_GE(engine::Time::time - start, 0.29);
  EXPECT_EQ(Data(wallB).Defence(), 2);
  EXPECT_EQ(Data(wallC).Defence(), 2);
  EXPECT_EQ(Data(shooter).Defence(), 0) << "it hit the zombie";
  // One flash for the whole phase, though three walls gain armour.
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(logic->FollowedCount(), 4u) << "every plant with an attack, even one that hits nothing";

  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  // There is no ActOnce in this round, so the shooter is as idle as the walls; its hit in the
  // first round must not carry over.
  EXPECT_EQ(Data(shooter).Defence(), 2) << "a new phase, and it did not act";
  EXPECT_EQ(flashes, 2);
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnGameWinCoroutine>()));
  EXPECT_EQ(logic->FollowedCount(), 0u);
}

}  // namespace
}  // namespace itemtests
