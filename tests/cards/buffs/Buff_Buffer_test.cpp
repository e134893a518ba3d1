/*
 * Puts shield buffs on cards, hits them and checks the health kept, the charges left and the order
 * in which other buffs act on the same hit. Buffs are added by asset name, hits go through Hit,
 * which steps until the target's hurt routine ends, and layers are then read back from the skill
 * manager. The one-turn shield is also taken through EndPhase, because the phase end, not a hit,
 * removes its last charges.
 */
#include "cards/buffs/Buff_Buffer.h"

#include "cards/buffs/Buff_Buffer_Temp.h"
#include "cards/buffs/Buff_HardSkin.h"
#include "cards/buffs/Buff_Thron.h"
#include "cards/buffs/BuffTestSupport.h"
#include "framework/event/GameEventMessage.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_Buffer;

TEST_F(BuffTest, ShieldChargesSwallowWholeHitsAndAZeroHitCostsNothing) {
  CardDriver* card = Creature(10);
  AddBuff(card, "Buffer", 2);
  // The newest skill sits at the back of the list, so take it before anything else is added to the
  // card.
  auto* shield = dynamic_cast<Buff_Buffer*>(Skills(card).GetSkillDic().back().get());
  ASSERT_NE(shield, nullptr);
  // A Ref turns false once its object is destroyed, so the effect can still be asked about after
  // the shield that owned it has gone.
  engine::Ref<engine::GameObject> effect(shield->Effect());
  ASSERT_TRUE(effect) << "the shield shows its effect on the card's view";

  const std::pair<int, int> hits[] = {{5, 1}, {0, 1}, {3, 0}};  // damage, charges left
  for (auto [damage, charges] : hits) {
    SCOPED_TRACE(damage);
    Hit(card, damage);
    EXPECT_EQ(Health(card), 10);
    EXPECT_EQ(Layer<Buff_Buffer>(card), charges);
  }
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Buffer>());
  Step();
  EXPECT_FALSE(effect) << "the last charge destroys the effect";
}

TEST_F(BuffTest, HardSkinActsBeforeTheShieldAndThornsBeforeBoth) {
  struct Row {
    int hit;
    int chargesLeft;
  };
  // Hard skin of 3 stops a hit of 2 completely, so the shield keeps its charge; part of a hit of 5
  // gets through and costs the one charge.
  for (Row row : {Row{2, 1}, Row{5, 0}}) {
    SCOPED_TRACE(row.hit);
    CardDriver* card = Creature(10);
    AddBuff(card, "HardSkin", 3);
    AddBuff(card, "Buffer", 1);
    Hit(card, row.hit);
    EXPECT_EQ(Health(card), 10);
    EXPECT_EQ(Layer<Buff_Buffer>(card), row.chargesLeft);
    EXPECT_EQ(Skills(card).IsContainsSkill<Buff_Buffer>(), row.chargesLeft > 0);
  }

  CardDriver* thorny = Creature(10);
  CardDriver* attacker = Creature(10);
  AddBuff(thorny, "Thron", 2);
  AddBuff(thorny, "Buffer", 1);
  std::vector<AttackType> seen;
  Quillmoor::Event::EventMgr::AddListener<Game::Events::GameEvent::GameEventMessage::OnCardHurtResolved>(
      [&](Game::Events::GameEvent::GameEventMessage::OnCardHurtResolved* message) {
        if (message->targetDriver == attacker) seen.push_back(message->attackData->attackType);
      });
  Hit(thorny, 4, AttackType::Normal, attacker);
  // Hit waited for the thorny card alone; the thorns' answer runs in the attacker's own hurt
  // routine and needs its own wait.
  StepWhileResolving({attacker});
  EXPECT_EQ(Health(thorny), 10) << "the shield swallowed the hit";
  EXPECT_EQ(Health(attacker), 8) << "the thorns still hurt the attacker";
  EXPECT_EQ(seen, std::vector<AttackType>{AttackType::Nail});
  EXPECT_EQ(Layer<Game::Cards::Buff::Buff_Thron>(thorny), 2) << "thorns are never spent";
}

TEST_F(BuffTest, TheOneTurnShieldGoesAtThePhaseEndWhateverIsLeft) {
  CardDriver* card = Creature(10);
  AddBuff(card, "BufferTemp", 3);
  Hit(card, 4);
  EXPECT_EQ(Health(card), 10);
  EXPECT_EQ(Layer<Game::Cards::Buff::Buff_Buffer_Temp>(card), 2);
  ASSERT_TRUE(EndPhase());
  EXPECT_FALSE(Skills(card).IsContainsSkill<Game::Cards::Buff::Buff_Buffer_Temp>());
  Hit(card, 4);
  EXPECT_EQ(Health(card), 6);
}

}  // namespace
}  // namespace bufftests
