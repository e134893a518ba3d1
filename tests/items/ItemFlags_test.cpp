// The items that only set a run-wide modifier: what each writes when added and
// removed, what a clear resets, and the record changes of the health items.
#include <gtest/gtest.h>

#include <functional>

#include "cards/state/FriendlyPlantStatModifier.h"
#include "cards/state/GameGloabalState.h"
#include "items/ItemsTestSupport.h"
#include "items/logic/Item_CoralRemains.h"
#include "items/logic/Item_Doll.h"
#include "support/LogCapture.h"

namespace itemtests {
namespace {

using Game::ITEM::FriendlyPlantStatModifier;
using Game::ITEM::GameGloabalState;
using Game::ITEM::ItemManager;

// Every modifier at once, so that a row shows what else an item leaves alone.
struct Flags {
  // The defaults are the state after a clear: everything false or 0 except the multiplier, which
  // is 1 because it multiplies. A default Flags therefore stands for no item in force.
  bool ignoreCap = false, extraAction = false, pact = false;
  int healthBonus = 0;
  bool venomPersist = false;
  int extraVenom = 0, spread = 0, sun = 0, draw = 0, handSize = 0, reward = 0, hitCap = 0, multiplier = 1;
  bool restoring = false;

  static Flags Now() {
    using G = GameGloabalState;
    // The values are matched to the fields by position, so this order must follow the declarations
    // above; two ints swapped would still compile and mix up the modifiers.
    return {G::IgnoreFriendlyHealthUpperLimit, G::FriendlyCardFirstTurnExtraActionEnabled,
            G::FriendlyPlantFragilePactActive, G::FriendlyPlantMaxHealthBonus, G::FriendlyVenomLayerPersist,
            G::GlobalExtraVenomLayerOnGain, G::FriendlyElectricitySpreadBonus, G::FriendlySunPerTurnBonus,
            G::FriendlyExtraDrawPerTurn, G::FriendlyMaxHandSizeBonus, G::CardRewardOptionBonus,
            G::PlayerSingleHitDamageCap, G::PlayerMaxHealthMultiplier, G::IsRestoringItemState};
  }
  // Compares every field, so an item that writes a modifier its row does not list fails the row.
  bool operator==(const Flags&) const = default;
};

using ItemFlagsTest = ItemsTest;

TEST_F(ItemFlagsTest, EachFlagItemWritesItsModifierAndRemovingItUndoesIt) {
  // Each function turns a default Flags into what the item should leave behind. Sunglasses change
  // two modifiers, and an empty function means the item writes none.
  const struct {
    ItemType type;
    std::function<void(Flags&)> added;
  } rows[] = {
      {ItemType::LeafGreenHeart, [](Flags& f) { f.ignoreCap = true; }},
      {ItemType::NewLeaf, [](Flags& f) { f.extraAction = true; }},
      {ItemType::FragilePact, [](Flags& f) { f.pact = true; }},
      {ItemType::VerdantBlessing, [](Flags& f) { f.healthBonus = 5; }},
      {ItemType::HeFeiShui, [](Flags& f) { f.venomPersist = true; }},
      {ItemType::Wire, [](Flags& f) { f.spread = 1; }},
      {ItemType::Sunglasses, [](Flags& f) { f.draw = 1, f.handSize = -2; }},
      {ItemType::Symbiote, [](Flags& f) { f.extraVenom = 1; }},
      {ItemType::CoralRemains, [](Flags& f) { f.hitCap = 10; }},
      {ItemType::PoopChocolate, [](Flags& f) { f.multiplier = 2; }},
      {ItemType::Doll, [](Flags& f) { f.reward = 1; }},
      {ItemType::Chromosome, [](Flags&) {}},
      {ItemType::CompoundX, [](Flags&) {}},
      {ItemType::QuanJiaFu, [](Flags&) {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.type));
    // The modifiers are static and outlive each row's manager, so the row begins by wiping what an
    // earlier one left.
    GameGloabalState::ClearState();
    ItemManager items;
    ASSERT_TRUE(items.AddItem(row.type));
    Flags expected;
    row.added(expected);
    EXPECT_EQ(Flags::Now(), expected);
    ASSERT_TRUE(items.RemoveItem(row.type));
    EXPECT_EQ(Flags::Now(), Flags{});

    // A scene load clears what the item wrote; the next build writes it again.
    ASSERT_TRUE(items.AddItem(row.type));
    GameGloabalState::ClearState();
    EXPECT_EQ(Flags::Now(), Flags{});
  }
}

TEST_F(ItemFlagsTest, ClearingResetsEveryModifierButTheRestoreFlag) {
  ItemManager items;
  for (auto type : {ItemType::LeafGreenHeart, ItemType::NewLeaf, ItemType::VerdantBlessing, ItemType::FragilePact,
                    ItemType::HeFeiShui, ItemType::Wire, ItemType::Sunglasses, ItemType::Symbiote,
                    ItemType::CoralRemains, ItemType::PoopChocolate, ItemType::Doll})
    items.AddItem(type);
  // Written by hand so that both differ from their defaults before the clear: none of the items
  // above writes the sun bonus, and a pact added after the blessing can put the health bonus back
  // to 0.
  GameGloabalState::FriendlySunPerTurnBonus = -1;
  GameGloabalState::FriendlyPlantMaxHealthBonus = 5;
  GameGloabalState::IsRestoringItemState = true;
  GameGloabalState::ClearState();
  Flags expected;
  expected.restoring = true;
  EXPECT_EQ(Flags::Now(), expected);
  // The clear leaves this one set, so it is put back here or it would reach the next test.
  GameGloabalState::IsRestoringItemState = false;
}

TEST_F(ItemFlagsTest, CountersAndFixedValuesComeBackSafely) {
  Game::ITEM::Logic::Item_Doll doll;
  doll.OnAdd();
  doll.OnRemove();
  // One add and two removes: 1, then 0, and the second remove must not make it -1.
  doll.OnRemove();
  EXPECT_EQ(GameGloabalState::CardRewardOptionBonus, 0) << "never below 0";

  Game::ITEM::Logic::Item_CoralRemains coral;
  coral.OnAdd();
  // Replaces the 10 that the item wrote; on removal the item finds a value that is not its own and
  // leaves it.
  GameGloabalState::PlayerSingleHitDamageCap = 7;
  coral.OnRemove();
  EXPECT_EQ(GameGloabalState::PlayerSingleHitDamageCap, 7) << "someone else's cap stays";

  ItemManager items;
  items.AddItem(ItemType::Wire);
  // A second manager shares the same static counter, so 0 + 1 + 1 gives 2.
  ItemManager other;
  other.AddItem(ItemType::Wire);
  EXPECT_EQ(GameGloabalState::FriendlyElectricitySpreadBonus, 2) << "counters add up";
}

TEST_F(ItemFlagsTest, TheBlessingRaisesEachFriendlyCreatureOnceAndTakesBackOnlyWhatItGave) {
  auto plant = Creature(10);
  auto frail = Creature(3);
  auto dead = Creature(4);
  dead->SetHealth(0);
  auto enemy = Creature(10, true);
  auto spell = Creature(10);
  spell->CardClass = Game::Cards::CardClass::Skill;
  // The repeated entry must not count twice: the plant goes from 10 to 15, not to 20.
  records.records = {plant, frail, dead, enemy, spell, plant};  // the plant in the deck and in a pile

  ItemManager items;
  testsupport::LogCapture log;
  items.AddItem(ItemType::VerdantBlessing);
  EXPECT_TRUE(log.Contains("[遗物] 苍翠祝福：友方植物最大生命 +5。"));
  EXPECT_EQ(plant->MaxHealth, 15);
  EXPECT_EQ(plant->Health(), 15);
  EXPECT_EQ(frail->MaxHealth, 8);
  EXPECT_EQ(dead->Health(), 5) << "the change goes to the health too";
  EXPECT_EQ(enemy->MaxHealth, 10);
  EXPECT_EQ(spell->MaxHealth, 10);

  // A fresh friendly record made now takes the bonus in force.
  auto fresh = Creature(6);
  // This creature is not among the records, so nothing has raised it yet: 6 + 5 = 11.
  FriendlyPlantStatModifier::ApplyIfFriendlyCreature(fresh.get());
  EXPECT_EQ(fresh->MaxHealth, 11);

  // Brought low so that taking 5 back would give 4 - 5 = -1 for the maximum and 2 - 5 = -3 for the
  // health; both stop at 1. The dead one goes back to 0 to show that the floor of 1 does not
  // revive it.
  frail->MaxHealth = 4;
  frail->SetHealth(2);
  dead->SetHealth(0);
  items.RemoveItem(ItemType::VerdantBlessing);
  EXPECT_EQ(plant->MaxHealth, 10);
  EXPECT_EQ(plant->Health(), 10);
  EXPECT_EQ(frail->MaxHealth, 1) << "a maximum never falls below 1";
  EXPECT_EQ(frail->Health(), 1) << "a living creature keeps 1";
  EXPECT_EQ(dead->Health(), 0);
  EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0);

  // Refused by the pact: its removal then changes nothing either.
  items.AddItem(ItemType::FragilePact);
  log.Clear();
  items.AddItem(ItemType::VerdantBlessing);
  EXPECT_TRUE(log.Contains("[遗物] 苍翠祝福：脆身契约生效中，生命加成不叠加。"));
  // No bonus was given, so none may be taken: a blind removal would leave 10 - 5 = 5.
  items.RemoveItem(ItemType::VerdantBlessing);
  EXPECT_EQ(plant->MaxHealth, 10);
  EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0);
}

TEST_F(ItemFlagsTest, ARestoredBlessingSetsItsBonusWithoutTouchingTheSavedRecords) {
  // The saved 15 already holds the bonus of 5, so applying it again on restore would give 20.
  auto plant = Creature(15);
  records.records = {plant};
  ItemManager items;
  GameGloabalState::IsRestoringItemState = true;
  items.AddItem(ItemType::VerdantBlessing);
  items.AddItem(ItemType::FragilePact);
  GameGloabalState::IsRestoringItemState = false;
  EXPECT_EQ(plant->MaxHealth, 15);
  EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0) << "the pact, restored after it, resets it";

  // Releasing undoes the flags but leaves the records to whoever keeps them.
  items.Release();
  EXPECT_EQ(plant->MaxHealth, 15);
  EXPECT_FALSE(GameGloabalState::FriendlyPlantFragilePactActive);
}

TEST_F(ItemFlagsTest, TheLeafHeartLetsHealthPassTheMaximumUntilItGoes) {
  auto plant = Creature(10);
  auto enemy = Creature(10, true);
  records.records = {plant, enemy};
  ItemManager items;
  items.AddItem(ItemType::LeafGreenHeart);
  plant->SetHealth(14);
  enemy->SetHealth(14);
  EXPECT_EQ(plant->Health(), 14);
  EXPECT_EQ(enemy->Health(), 10);
  items.RemoveItem(ItemType::LeafGreenHeart);
  // Falls back to the maximum with no SetHealth call in between.
  EXPECT_EQ(plant->Health(), 10);
}

}  // namespace
}  // namespace itemtests
