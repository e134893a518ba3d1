/*
 * Follows a card through its life: creation from a type or a data record, binding to a driver, use
 * of its usage and skills, and destruction. The skills of the fixture write their calls to a
 * shared HookLog, so the tests can compare the exact order of hooks. That log also holds the calls
 * made during set-up, which is why tests clear it just before the step they examine.
 */
#include "cards/Card.h"

#include <gtest/gtest.h>

#include "CardRuntimeSupport.h"
#include "cards/AttackData.h"
#include "cards/CardDescriber.h"
#include "support/LogCapture.h"

namespace {

using cardtests::CardRuntimeTest;
using cardtests::FakeDriver;
using cardtests::HookLog;
using Game::Cards::CardType;
using Strings = std::vector<std::string>;

class CardTest : public CardRuntimeTest {};

// The order matters to skills: a bind hook that asks the card for its driver gets none, because
// the card stores the new one last.
TEST_F(CardTest, SetDriverUnbindsTheOldOneThenTellsUsageAndSkillsThenStores) {
  auto card = Make(CardType::PeaShooter);
  card->SetDriver(FakeDriver(1));
  // Drops the entries of the first binding, leaving only those of the change from driver 1 to
  // driver 2.
  HookLog().clear();
  card->SetDriver(FakeDriver(2));
  // Skills bind while the card still reports no driver.
  EXPECT_EQ(HookLog(), (Strings{"unbind CS_Attack d1", "unbind TAG_AttackRange d1", "usage d2",
                                "bind CS_Attack d2 stored none", "bind TAG_AttackRange d2 stored none"}));
  EXPECT_EQ(card->GetDriver(), FakeDriver(2));
  EXPECT_EQ(card->SkillManager()->GetCardDriver(), FakeDriver(2));
}

// Null does not serve to unbind: SetDriver logs one line and keeps the old driver. UnBindDriver
// acts only when given the driver the card holds, so driver 3 triggers no hook.
TEST_F(CardTest, ANoneDriverIsRefusedAndAStrangerIsNotUnbound) {
  auto card = Make(CardType::PeaShooter);
  card->SetDriver(FakeDriver(1));
  HookLog().clear();
  testsupport::LogCapture log;
  card->SetDriver(nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], std::make_pair(engine::LogLevel::Info, std::string("Driver is null")));
  card->UnBindDriver(FakeDriver(3));
  EXPECT_TRUE(HookLog().empty());
  EXPECT_EQ(card->GetDriver(), FakeDriver(1));

  // With the matching driver the skills are unbound and both the card and its skill manager forget
  // it.
  card->UnBindDriver(FakeDriver(1));
  EXPECT_EQ(HookLog(), (Strings{"unbind CS_Attack d1", "unbind TAG_AttackRange d1"}));
  EXPECT_EQ(card->GetDriver(), nullptr);
  EXPECT_EQ(card->SkillManager()->GetCardDriver(), nullptr);
  EXPECT_EQ(card->Usage()->driver, FakeDriver(1));  // the usage keeps its last driver
}

// Here the bind hook sees the driver already stored, unlike the hooks that run inside SetDriver.
TEST_F(CardTest, ASkillAddedToABoundCardBindsAtOnce) {
  auto card = Make(CardType::PeaShooter);
  card->SetDriver(FakeDriver(4));
  HookLog().clear();
  card->SkillManager()->AddCardSkill("Echo", false);
  EXPECT_EQ(HookLog(), (Strings{"add CS_Echo", "bind CS_Echo d4 stored d4"}));
}

// SetVal changes one card's copy: this card reads 9 while a newly made one still reads 4 from the
// asset.
TEST_F(CardTest, UsageIsMadeByNameOnItsOwnCopyOfTheAsset) {
  auto card = Make(CardType::SunSlash);
  ASSERT_TRUE(card->Usage());
  card->Usage()->SetVal("value", 9);
  EXPECT_EQ(card->Usage()->GetVal<int>("value"), 9);
  EXPECT_EQ(Make(CardType::SunSlash)->Usage()->GetVal<int>("value"), 4);
  EXPECT_EQ(card->Usage()->Config->name, "Slash");
  EXPECT_EQ(card->Usage()->card, card.get());
}

// An asset naming an unregistered usage class leaves Usage() null, so binding a driver and
// describing the card must both cope without one.
TEST_F(CardTest, AMissingUsageClassIsLoggedAndTheCardStillWorks) {
  testsupport::LogCapture log;
  auto card = Make(CardType::BloodForBlood);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Usage(), nullptr);
  EXPECT_TRUE(log.Contains("Game.Cards.Usage.Usage_Ghost"));
  card->SetDriver(FakeDriver(1));
  EXPECT_EQ(card->GetDriver(), FakeDriver(1));
  EXPECT_EQ(card->describer()->GetDescriberMessage().size(), 1u);
  // A card without usage asset has none and logs nothing.
  log.Clear();
  // Null alone therefore does not tell a missing class from a card that names no usage; only the
  // log does.
  EXPECT_EQ(Make(CardType::Repeater)->Usage(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

// Both ways of creating a card, from a record and from a type, return null and log one error each,
// hence the count of 2.
TEST_F(CardTest, ATypeWithoutConfigurationMakesNoCard) {
  auto data = std::make_shared<Game::Cards::CardData>();
  data->CardType = CardType::Boss1;  // an old save's card the content no longer has
  data->CardName = "Old";
  testsupport::LogCapture log;
  EXPECT_EQ(Game::Cards::CardFactory::CreateCard(data), nullptr);
  EXPECT_EQ(Game::Cards::CardFactory::CreateCard(CardType::Boss1), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// The card shares the record it is given instead of copying it, so the caller sees the reset:
// health goes from 1 back to 4 and armour from 0 back to 2.
TEST_F(CardTest, CreatingResetsHealthAndArmourOfTheSharedRecord) {
  auto data = Game::Cards::CardFactory::CreateCardData(CardType::PeaShooter);
  data->SetHealth(1);
  data->SetDefence(0);
  auto card = Game::Cards::CardFactory::CreateCard(data);
  EXPECT_EQ(card->cardData, data);
  EXPECT_EQ(data->Health(), 4);
  EXPECT_EQ(data->Defence(), 2);
  EXPECT_EQ(card->ToString(), "Pea");
}

// The second argument of Make puts a card on the enemy side. A PeaShooter made that way sides with
// the zombie, so the card type alone does not decide.
TEST_F(CardTest, SidesAndTheFreshHit) {
  auto enemyA = Make(CardType::NormalZombie, true);
  auto enemyB = Make(CardType::PeaShooter, true);
  auto friendly = Make(CardType::PeaShooter);
  EXPECT_TRUE(enemyA->IsTheSameForce(*enemyB));
  EXPECT_FALSE(enemyA->IsTheSameForce(*friendly));
  EXPECT_FALSE(friendly->IsBoss());

  // A new hit starts with no damage, no kill and no cards attached.
  AttackData hit;
  EXPECT_EQ(hit.attackType, Game::Cards::AttackType::Normal);
  EXPECT_EQ(hit.Damage, 0);
  EXPECT_FALSE(hit.IgnoreArmor);
  EXPECT_EQ(hit.FinalDamage, 0);
  EXPECT_FALSE(hit.OnKill);
  EXPECT_EQ(hit.attacker, nullptr);
  EXPECT_EQ(hit.hurter, nullptr);
  EXPECT_EQ(hit.KnockForce, 0.0f);
}

// Destroying a card must remove its skills' global listeners, or a later event would reach a skill
// that is gone.
TEST_F(CardTest, DroppingACardTakesItsSkillsOffWithoutTouchingTheRecord) {
  auto card = Make(CardType::Sunflower);  // carries the global listener
  // This second owner keeps the record alive after the card is dropped, so its skill entries can
  // be counted.
  auto data = card->cardData;
  EXPECT_TRUE(Quillmoor::Event::EventMgr::HasList<cardtests::GlobalListenerSkill::Used>());
  card.reset();
  // With the card gone the event must reach nobody, so heard stays 0.
  Quillmoor::Event::EventMgr::Trigger<cardtests::GlobalListenerSkill::Used>();
  EXPECT_EQ(cardtests::GlobalListenerSkill::heard, 0);
  EXPECT_EQ(data->SkillEntries.size(), 2u);
}

}  // namespace
