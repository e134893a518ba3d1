// The items that take part in hits, heals, the player's hurt, enemy steps and
// freezing: each row an item, the hit or heal it sees, and what comes out.
#include "framework/event/EventMgr.h"
#include "items/ItemBattleSupport.h"

namespace itemtests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;
using HurtHooks = ItemBattleTest;

// None stands for a hit with no striker at all, passed as a null pointer. SkillCard is made by
// SkillCaster, and the other two are plants placed on the lawn.
enum class Striker { None, SkillCard, Shooter, AshPlant };

// Meant for the two plants alone: anything but AshPlant comes out as a PeaShooter, so callers deal
// with None and SkillCard first.
CardType StrikerType(Striker striker) { return striker == Striker::AshPlant ? CardType::CherryBomb : CardType::PeaShooter; }

TEST_F(HurtHooks, TheIncomingDamageOfAHit) {
  struct Row {
    ItemType item;
    AttackType type;
    Striker striker;
    bool iced;
    int armour;
    int damage;
    int healthLost;
  };
  // The Mouse adds 1, but needs both a skill hit and a skill card behind it. The Bomb adds 5 to an
  // ash plant's hit of either type, 2 + 5 = 7. For the Impurity the order shows in the numbers: (3
  // x 2) - 2 = 4, where armour first would give (3 - 2) x 2 = 2.
  const Row rows[] = {
      {ItemType::Mouse, AttackType::Skill, Striker::SkillCard, false, 0, 3, 4},
      {ItemType::Mouse, AttackType::Skill, Striker::Shooter, false, 0, 3, 3},
      {ItemType::Mouse, AttackType::Normal, Striker::SkillCard, false, 0, 3, 3},
      {ItemType::Bomb, AttackType::Normal, Striker::AshPlant, false, 0, 2, 7},
      {ItemType::Bomb, AttackType::Skill, Striker::AshPlant, false, 0, 2, 7},
      {ItemType::Bomb, AttackType::Normal, Striker::Shooter, false, 0, 2, 2},
      // Doubled before the armour takes its share.
      {ItemType::Impurity, AttackType::Electronic, Striker::None, true, 2, 3, 4},
      {ItemType::Impurity, AttackType::Electronic, Striker::None, false, 2, 3, 1},
      {ItemType::Impurity, AttackType::Normal, Striker::None, true, 0, 3, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item) + " " + Quillmoor::EnumToString(row.type) + " " +
                 std::to_string(static_cast<int>(row.striker)));
    Fresh();
    CardDriver* striker = nullptr;
    if (row.striker == Striker::SkillCard) striker = SkillCaster(0, 0);
    else if (row.striker != Striker::None) striker = Place(StrikerType(row.striker), 0, 0, false);
    CardDriver* target = Place(CardType::NormalZombie, 4, 0, true, 20);
    Settle();
    if (row.iced) Skills(target).AddCardBuff("Ice", 1);
    Data(target).SetDefence(row.armour);
    Own(row.item);
    Hit(target, row.type, row.damage, striker);
    EXPECT_EQ(20 - Health(target), row.healthLost);
    EXPECT_EQ(flashes, 0) << "the damage modifiers never flash";
  }
}

TEST_F(HurtHooks, AHitThatWasResolved) {
  struct Row {
    ItemType item;
    bool enemyTarget;
    AttackType type;
    Striker striker;
    int damage;
    const char* measured;
    std::function<int(CardDriver*)> measure;
    int expected;
  };
  // Packs three counts into one number, a digit each: one layer of poison, electricity and ice
  // gives 1 + 10 + 100 = 111, and a missing or doubled layer changes its own digit.
  const auto layersOfThree = [](CardDriver* d) {
    return Layers<Buff::Buff_Poisonous>(d) + 10 * Layers<Buff::Buff_Electronic>(d) + 100 * Layers<Buff::Buff_Ice>(d);
  };
  // Pairs stand on both sides of a limit: a wall of 10 left with 5 gets no shield and one left
  // with 4 does; a skill hit of 4 leaves nothing behind and one of 5 leaves all three layers.
  // Further rows change one condition, such as the side, the hit type or the striker, to show that
  // it is needed.
  const Row rows[] = {
      {ItemType::FirstAidKit, false, AttackType::Normal, Striker::None, 5, "shield at 5 of 10", Layers<Buff::Buff_Buffer>, 0},
      {ItemType::FirstAidKit, false, AttackType::Normal, Striker::None, 6, "shield at 4 of 10", Layers<Buff::Buff_Buffer>, 1},
      {ItemType::FirstAidKit, true, AttackType::Normal, Striker::None, 6, "shield", Layers<Buff::Buff_Buffer>, 0},
      {ItemType::ShatteredGlass, false, AttackType::Normal, Striker::None, 2, "thorns", Layers<Buff::Buff_Thron>, 1},
      {ItemType::ShatteredGlass, true, AttackType::Normal, Striker::None, 2, "thorns", Layers<Buff::Buff_Thron>, 0},
      {ItemType::Scissor, false, AttackType::Skill, Striker::None, 2, "power", Layers<Buff::Buff_Power>, 1},
      {ItemType::Scissor, false, AttackType::Normal, Striker::None, 2, "power", Layers<Buff::Buff_Power>, 0},
      {ItemType::Death3000, true, AttackType::Skill, Striker::SkillCard, 4, "poison, electricity, ice", layersOfThree, 0},
      {ItemType::Death3000, true, AttackType::Skill, Striker::SkillCard, 5, "poison, electricity, ice", layersOfThree, 111},
      {ItemType::Death3000, true, AttackType::Skill, Striker::Shooter, 5, "poison, electricity, ice", layersOfThree, 0},
      {ItemType::Death3000, false, AttackType::Skill, Striker::SkillCard, 5, "poison, electricity, ice", layersOfThree, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item) + " " + std::to_string(row.damage) + (row.enemyTarget ? " on an enemy" : " on a plant"));
    Fresh();
    CardDriver* striker = row.striker == Striker::SkillCard ? SkillCaster(1, 4)
                          : row.striker == Striker::Shooter ? Place(CardType::PeaShooter, 1, 4, false)
                                                             : nullptr;
    CardDriver* target = row.enemyTarget ? Place(CardType::NormalZombie, 4, 0, true) : Place(CardType::NutsWall, 0, 0, false);
    Settle();
    Own(row.item);
    Hit(target, row.type, row.damage, striker);
    EXPECT_EQ(row.measure(target), row.expected) << row.measured;
    // Three layers at once still make a single flash, so any positive result expects 1.
    EXPECT_EQ(flashes, row.expected > 0 ? 1 : 0);
  }
}

TEST_F(HurtHooks, TheFirstAidKitIsKeptThroughALethalHitAndUsedOncePerBattle) {
  CardDriver* doomed = Place(CardType::NutsWall, 0, 0, false);
  CardDriver* first = Place(CardType::NutsWall, 0, 1, false);
  CardDriver* second = Place(CardType::NutsWall, 0, 2, false);
  Settle();
  Own(ItemType::FirstAidKit);
  // The lethal hit comes first because it must not use up the one shield of the battle; otherwise
  // the next wall would get none.
  Hit(doomed, AttackType::Normal, 10);
  EXPECT_EQ(flashes, 0) << "a plant that did not survive is not helped";
  Hit(first, AttackType::Normal, 7);
  EXPECT_EQ(Layers<Buff::Buff_Buffer>(first), 1);
  Hit(second, AttackType::Normal, 7);
  EXPECT_EQ(Layers<Buff::Buff_Buffer>(second), 0) << "once per battle";
  EventDefine_Game::OnBattleInit next;
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>(&next);
  // The wall is at 3 of 10 from the hit that brought no shield, so a hit of 1 is enough to be
  // helped now.
  Hit(second, AttackType::Normal, 1);
  EXPECT_EQ(Layers<Buff::Buff_Buffer>(second), 1) << "the next battle has its own";
  EXPECT_EQ(flashes, 2);
}

TEST_F(HurtHooks, TheChanceItemsUnderAFixedSeed) {
  struct Row {
    ItemType item;
    float chance;
    AttackType type;
  };
  for (const Row& row : {Row{ItemType::PowerBank, 0.5f, AttackType::Electronic}, Row{ItemType::SmallRoundShield, 0.25f, AttackType::Normal}}) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item));
    Fresh();
    engine::Random::InitState(34);
    const bool onEnemy = row.item == ItemType::PowerBank;
    CardDriver* zombie = Place(CardType::NormalZombie, 4, 0, true, 500);
    CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false, 500);
    Settle();
    Own(row.item);
    int fired = 0;
    constexpr int kTrials = 40;
    for (int i = 0; i < kTrials; ++i) {
      const int zombieBefore = Health(zombie);
      if (onEnemy) {
        Hit(zombie, row.type, 1);
        if (Layers<Buff::Buff_Electronic>(zombie) > 0) {
          ++fired;
          // Taken off again, or the layer would be counted in every later trial.
          Skills(zombie).RemoveSkill<Buff::Buff_Electronic>();
        }
      } else {
        Hit(shooter, row.type, 1, zombie);
        // The strike back takes time to land, so the zombie's health is read after 1.5 seconds.
        StepSeconds(1.5f);
        if (Health(zombie) < zombieBefore) ++fired;
      }
      EXPECT_EQ(flashes, fired);
    }
    // Wide bounds around the expected share. At 0.5 over 40 trials that is 20, and 7 to 34 pass;
    // at 0.25 it is 10, and 4 to 17 pass.
    EXPECT_GT(fired, static_cast<int>(kTrials * row.chance * 0.3f));
    EXPECT_LT(fired, static_cast<int>(kTrials * row.chance * 1.7f) + 1);

    // What never qualifies, whatever the roll.
    const int before = flashes;
    // Eight tries, because one silent hit could be luck: at a chance of 0.25, eight in a row stay
    // silent about one time in ten.
    for (int i = 0; i < 8; ++i) {
      if (onEnemy) Hit(shooter, AttackType::Electronic, 1);  // not an enemy
      else Hit(shooter, AttackType::Skill, 1, zombie);        // not a normal hit
    }
    EXPECT_EQ(flashes, before);
  }
}

TEST_F(HurtHooks, TheSmallRoundShieldNeedsAnAttackToStrikeBackWith) {
  engine::Random::InitState(5);
  CardDriver* zombie = Place(CardType::NormalZombie, 4, 0, true, 500);
  CardDriver* wall = Place(CardType::NutsWall, 0, 0, false, 500);
  Settle();
  Own(ItemType::SmallRoundShield);
  // The wall has no attack, so the item stays silent; sixteen hits at a chance of one in four
  // would otherwise miss together about once in a hundred.
  for (int i = 0; i < 16; ++i) Hit(wall, AttackType::Normal, 1, zombie);
  EXPECT_EQ(flashes, 0);
  EXPECT_EQ(Health(zombie), 500);
}

TEST_F(HurtHooks, AHeal) {
  struct Row {
    ItemType item;
    bool enemy;
    int health;
    int heal;
    int armour;
  };
  // The Kettle turns the health really gained into armour, 5 to 7 giving 2. The Socks turn the
  // surplus into armour: 9 + 4 = 13 is 3 beyond the maximum of 10, while 5 + 2 leaves none over.
  const Row rows[] = {
      {ItemType::Kettle, false, 5, 2, 2},
      {ItemType::Kettle, false, 10, 2, 0},  // nothing healed, all beyond the maximum
      {ItemType::Kettle, true, 5, 2, 0},
      {ItemType::Socks, false, 9, 4, 3},
      {ItemType::Socks, false, 5, 2, 0},
      {ItemType::Socks, true, 9, 4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.item) + " " + std::to_string(row.health) + "+" + std::to_string(row.heal));
    Fresh();
    CardDriver* card = row.enemy ? Place(CardType::NormalZombie, 4, 0, true) : Place(CardType::NutsWall, 0, 0, false);
    Settle();
    Data(card).SetHealth(row.health);
    Own(row.item);
    card->Heal(row.heal);
    EXPECT_EQ(Data(card).Defence(), row.armour);
    EXPECT_EQ(flashes, row.armour > 0 ? 1 : 0);
  }
}

TEST_F(HurtHooks, ThePlayersHurtAndTheBrokenPushcart) {
  Own(ItemType::BrokenPushcart);
  struct Step {
    bool newBattle;
    int hurt;
    int lost;
  };
  // The item is kept through all the steps, so their order matters: a hurt of 0 does not use it
  // up, 7 is swallowed, 5 then counts in full, and a new battle makes it ready again for the 3.
  const Step steps[] = {{false, 0, 0}, {false, 7, 0}, {false, 5, 5}, {true, 3, 0}, {false, 30, 30}};
  int flashesWanted = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.hurt);
    if (step.newBattle) {
      EventDefine_Game::OnBattleInit next;
      EventMgr::Trigger<EventDefine_Game::OnBattleInit>(&next);
    }
    const int before = player.health;
    Msg::OnPlayerHurt hurt;
    hurt.hurtValue = step.hurt;
    EventMgr::Trigger<Msg::OnPlayerHurt>(&hurt);
    EXPECT_EQ(before - player.health, step.lost);
    // A swallowed hurt is the one case that flashes; the hurt of 0 also loses nothing, which is
    // why the amount is tested too.
    if (step.hurt > 0 && step.lost == 0) ++flashesWanted;
    EXPECT_EQ(flashes, flashesWanted);
  }
}

TEST_F(HurtHooks, AnEnemyStepAndAFreeze) {
  engine::Random::InitState(34);
  CardDriver* iced = Place(CardType::NormalZombie, 4, 0, true);
  CardDriver* plain = Place(CardType::NormalZombie, 4, 1, true);
  Settle();
  Skills(iced).AddCardBuff("Ice", 1);
  Own(ItemType::FrostShard);
  // Returns what the listeners left in canMove after the trigger; the test itself moves no card,
  // so the same one can be tried again and again.
  auto attempt = [](CardDriver* mover) {
    Msg::OnCardMoveAttempt move;
    move.movingCard = mover->GetCard();
    move.movingDriver = mover;
    EventMgr::Trigger<Msg::OnCardMoveAttempt>(&move);
    return move.canMove;
  };
  int stopped = 0;
  for (int i = 0; i < 20; ++i) stopped += attempt(iced) ? 0 : 1;
  EXPECT_GT(stopped, 3);
  EXPECT_LT(stopped, 17);
  EXPECT_EQ(flashes, stopped);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(attempt(plain)) << "no ice, no stop";

  Disown();
  Own(ItemType::ToxicIce);
  Skills(plain).AddCardBuff("Freeze", 1);
  EXPECT_EQ(Layers<Buff::Buff_Poisonous>(plain), 4);
  CardDriver* plant = Place(CardType::NutsWall, 0, 0, false);
  Settle();
  Skills(plant).AddCardBuff("Freeze", 1);
  EXPECT_EQ(Layers<Buff::Buff_Poisonous>(plant), 0) << "only enemies";
  // The flash count starts over when the item is changed, so this 1 is the frozen zombie's alone.
  EXPECT_EQ(flashes, 1);
}

}  // namespace
}  // namespace itemtests
