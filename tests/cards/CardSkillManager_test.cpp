/*
 * Checks how a card's skills and buffs are added, stacked, ordered and removed. Two views of the
 * same state are compared throughout: the live skills the manager holds, and the entries saved in
 * the card's data, from which a copy is built. They may differ on purpose, as with `AttackRange`,
 * which is held but not saved. Removal by `RemoveLayer` waits for the next frame, so those tests
 * check both before and after a step.
 */
#include "cards/CardSkillManager.h"

#include <gtest/gtest.h>

#include "CardRuntimeSupport.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "cards/buffs/Buff_Power.h"
#include "cards/state/GameGloabalState.h"
#include "support/LogCapture.h"

namespace {

using cardtests::CardRuntimeTest;
using Game::Cards::CardType;
using Game::Cards::Buff::Buff_Poisonous;
using Game::Cards::Buff::Buff_Power;
using Game::Cards::Buff::CardBuff;
using Strings = std::vector<std::string>;

class CardSkillManagerTest : public CardRuntimeTest {};

TEST_F(CardSkillManagerTest, BuildsTheBasicSkillsByKindOfCard) {
  struct Row {
    CardType type;
    bool isEnemy;
    Strings held;
    Strings saved;
  };
  // A friendly creature also gets `AttackRange`, an enemy one does not, and a skill card gets
  // neither basic skill.
  const Row rows[] = {
      {CardType::PeaShooter, false, {"Attack", "AttackRange"}, {"Attack:1"}},
      {CardType::PeaShooter, true, {"Attack"}, {"Attack:1"}},
      {CardType::SunSlash, false, {}, {}},
  };
  for (const auto& row : rows) {
    auto card = Make(row.type, row.isEnemy);
    ASSERT_TRUE(card);
    EXPECT_EQ(HeldNames(*card), row.held) << static_cast<int>(row.type) << " enemy " << row.isEnemy;
    EXPECT_EQ(SavedNames(*card), row.saved) << static_cast<int>(row.type) << " enemy " << row.isEnemy;
  }
}

TEST_F(CardSkillManagerTest, AnAttackSubclassStandsInForTheBasicAttack) {
  auto data = Game::Cards::CardFactory::CreateCardData(CardType::PeaShooter);
  // Replaced before the card is created, because the basic skills are chosen while the card is
  // built from these entries.
  data->SkillEntries = {{"Strong", 1, false}};
  // The asset is found through the registry; add it on the fly.
  Game::Cards::CardSkillSO strong = *Game::Cards::ConfigLoader::FindSkillAsset("Attack");
  strong.name = "Strong";
  strong.ScriptObject = "CS_StrongAttack";
  Game::Cards::ConfigLoader::SkillSODic->TryAdd("Strong", std::make_shared<Game::Cards::CardSkillSO>(strong));
  auto card = Game::Cards::CardFactory::CreateCard(data);
  // `Strong` has a class registered with `CS_Attack` as its base, so the plain `Attack` is left
  // out and the card does not hold two attacks.
  EXPECT_EQ(HeldNames(*card), (Strings{"Strong", "AttackRange"}));
  EXPECT_EQ(SavedNames(*card), (Strings{"Strong:1"}));
}

TEST_F(CardSkillManagerTest, LayersStackOnOneBuffAndTheSavedEntryFollowsEveryWrite) {
  auto card = Make(CardType::PeaShooter);
  auto* manager = card->SkillManager();
  std::vector<std::tuple<int, int>> changes;
  manager->OnBuffLayerChange.AddListener([&](CardBuff*, int oldLayer, int newLayer) {
    changes.emplace_back(oldLayer, newLayer);
  });

  auto first = manager->AddCardBuff("Power", 2);
  auto second = manager->AddCardBuff("Power", 3);
  // The second call returns the buff already held, with 2 + 3 = 5 layers, instead of adding
  // another.
  EXPECT_EQ(first, second);
  EXPECT_EQ(manager->GetbuffLayer<Buff_Power>(), 5);
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1", "Power:5"}));

  // A write that does not go through AddCardBuff still reaches the record.
  first->SetLayer(97);
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1", "Power:97"}));
  // Drops the changes reported so far, so that the next check sees just the last one.
  changes.clear();
  manager->AddCardBuff("Power", 5);
  // 97 + 5 would be 102. The cap of 99 applies before the event, so listeners hear of a rise to
  // 99.
  EXPECT_EQ(changes, (std::vector<std::tuple<int, int>>{{97, 99}}));
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1", "Power:99"}));

  // A copy sees the count the card holds.
  auto copy = Game::Cards::CardFactory::CopyCard(*card);
  EXPECT_EQ(copy->SkillManager()->GetbuffLayer<Buff_Power>(), 99);
}

TEST_F(CardSkillManagerTest, ANewBuffIsCappedAndSavesTheLayerItHolds) {
  auto card = Make(CardType::PeaShooter);
  std::vector<std::tuple<int, int>> changes;
  card->SkillManager()->OnBuffLayerChange.AddListener(
      [&](CardBuff*, int oldLayer, int newLayer) { changes.emplace_back(oldLayer, newLayer); });
  // The cap also holds for a buff's first layers: 150 is cut to 99 in the buff, the event and the
  // saved entry alike.
  auto buff = card->SkillManager()->AddCardBuff("Power", 150);
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->Layer(), 99);
  EXPECT_EQ(changes, (std::vector<std::tuple<int, int>>{{0, 99}}));  // shown as a rise from 0
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1", "Power:99"}));
}

TEST_F(CardSkillManagerTest, ReachingZeroByAddingKeepsTheBuff) {
  auto card = Make(CardType::PeaShooter);
  auto* manager = card->SkillManager();
  // A new buff may start below zero, and adding 3 to -3 brings it to 0. Two frames later it is
  // still there, since adding does not schedule a removal as `RemoveLayer` does.
  EXPECT_EQ(manager->AddCardBuff("Power", -3)->Layer(), -3);
  manager->AddCardBuff("Power", 3);
  StepFrames(2);
  EXPECT_TRUE(manager->IsContainsSkill<Buff_Power>());
  EXPECT_EQ(manager->GetbuffLayer<Buff_Power>(), 0);
}

TEST_F(CardSkillManagerTest, RemoveLayerToZeroRemovesTheBuffOnTheNextFrame) {
  auto card = Make(CardType::PeaShooter);
  auto* manager = card->SkillManager();
  manager->AddCardBuff("Power", 3);
  // Taking 5 from 3 stops at 0 instead of going to -2. The buff stays in the list until the next
  // frame, so code running in this one still finds it.
  manager->RemoveLayer<Buff_Power>(5);
  EXPECT_TRUE(manager->IsContainsSkill<Buff_Power>());
  EXPECT_EQ(manager->GetbuffLayer<Buff_Power>(), 0);
  manager->AddCardBuff("Power", 4);  // does not save it
  Step();
  EXPECT_FALSE(manager->IsContainsSkill<Buff_Power>());
  // The saved entry goes together with the buff, including the 4 layers added while the removal
  // was pending.
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1"}));
}

TEST_F(CardSkillManagerTest, ADeferredRemovalOfADroppedCardDoesNothing) {
  auto card = Make(CardType::PeaShooter);
  card->SkillManager()->AddCardBuff("Power", 1);
  // Takes the layer from 1 to 0, so a removal is waiting when the card is released.
  card->SkillManager()->RemoveLayer<Buff_Power>(1);
  card.reset();
  Step();  // must not touch the freed manager
  SUCCEED();
}

TEST_F(CardSkillManagerTest, VenomGainsTheRunWideExtraLayers) {
  // The extra applies to what is gained: 1 + 2 = 3 for venom, while `Power` stays at the 1 that
  // was asked for.
  Game::ITEM::GameGloabalState::GlobalExtraVenomLayerOnGain = 2;
  auto card = Make(CardType::PeaShooter);
  card->SkillManager()->AddCardBuff("Venom", 1);
  EXPECT_EQ(card->SkillManager()->GetbuffLayer<Buff_Poisonous>(), 3);
  card->SkillManager()->AddCardBuff("Power", 1);
  EXPECT_EQ(card->SkillManager()->GetbuffLayer<Buff_Power>(), 1);
}

TEST_F(CardSkillManagerTest, UnknownNamesAddNothing) {
  auto card = Make(CardType::PeaShooter);
  testsupport::LogCapture log;
  // Both calls return null for an unknown name, but just the skill call logs it, so a caller of
  // `AddCardBuff` has to check the result.
  EXPECT_EQ(card->SkillManager()->AddCardBuff("NoSuchBuff", 1), nullptr);
  EXPECT_TRUE(log.Lines().empty());  // a buff name logs nothing
  EXPECT_EQ(card->SkillManager()->AddCardSkill("NoSuchSkill", false), nullptr);
  EXPECT_TRUE(log.Contains("????????skill,skillName:NoSuchSkill"));
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1"}));
}

TEST_F(CardSkillManagerTest, ABuffRequestForAPlainSkillAddsThatSkillWithItsEntry) {
  auto card = Make(CardType::SunSlash);
  int refreshes = 0;
  card->SkillManager()->OnSkillChange.AddListener([&](const auto&) { ++refreshes; });
  // A null result does not mean that nothing was added: the skill is held, and its entry keeps the
  // requested 3 as its layer.
  EXPECT_EQ(card->SkillManager()->AddCardBuff("Echo", 3), nullptr) << "no buff to give back";
  EXPECT_EQ(HeldNames(*card), (Strings{"Echo"}));
  EXPECT_EQ(SavedNames(*card), (Strings{"Echo:3"}));
  EXPECT_EQ(refreshes, 1);
  // The entry stays at 3 and does not become 4.
  EXPECT_EQ(card->SkillManager()->AddCardBuff("Echo", 1), nullptr);
  EXPECT_EQ(SavedNames(*card), (Strings{"Echo:3"})) << "a held plain skill does not stack";
}

TEST_F(CardSkillManagerTest, AddingAHeldSkillReturnsNoneButStillRefreshes) {
  auto card = Make(CardType::PeaShooter);
  int refreshes = 0;
  card->SkillManager()->OnSkillChange.AddListener([&](const auto&) { ++refreshes; });
  // Null here means that the card already holds the skill. The change event fires all the same, so
  // listeners must cope with a refresh in which nothing changed.
  EXPECT_EQ(card->SkillManager()->AddCardSkill("Attack", false), nullptr);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1"}));
}

TEST_F(CardSkillManagerTest, EqualPrioritiesKeepTheOrderTheyWereAdded) {
  auto card = Make(CardType::SunSlash);
  auto* manager = card->SkillManager();
  // Added in neither alphabetical nor priority order, so the expected list can come about only by
  // sorting on priority and keeping ties as they were.
  for (const char* name : {"RingB", "Echo", "Deal", "SelfRef", "RingA"}) manager->AddCardSkill(name, false);
  // Deal has priority 5, the others 1.
  const Strings expected{"Deal", "RingB", "Echo", "SelfRef", "RingA"};
  EXPECT_EQ(HeldNames(*card), expected);
  // Asked a second time, so that a read which shuffled equal priorities would be noticed.
  EXPECT_EQ(HeldNames(*card), expected);
}

TEST_F(CardSkillManagerTest, RemovingSkillsRunsTheirHooksAndDropsTheirEntries) {
  auto card = Make(CardType::PeaShooter);
  auto* manager = card->SkillManager();
  // Bound before `Echo` is added, so that the skill has a driver to be released from.
  card->SetDriver(cardtests::FakeDriver(1));
  manager->AddCardSkill("Echo", true);
  manager->AddCardBuff("Power", 2);
  cardtests::HookLog().clear();

  manager->RemoveSkill<cardtests::RecordingSkill<6>>();
  // `OnRemove` runs before the driver is unbound, so a skill's removal code comes first.
  EXPECT_EQ(cardtests::HookLog(), (Strings{"remove CS_Echo", "unbind CS_Echo d1"}));
  // Takes the buffs and their entries, but leaves plain skills such as `Attack` in place.
  manager->RemoveAllBuff();
  EXPECT_EQ(SavedNames(*card), (Strings{"Attack:1"}));
  manager->RemoveAllSkills();
  EXPECT_TRUE(manager->GetSkillList().empty());
  EXPECT_TRUE(card->cardData->SkillEntries.empty());
}

}  // namespace
