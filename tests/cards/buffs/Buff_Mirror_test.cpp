/*
 * Checks two marker buffs that leave the armour alone until the phase end, then set it to 0 and
 * remove themselves. Both listen to the phase-end coroutine event, so the tests also check that no
 * listener is left there.
 */
#include "cards/buffs/Buff_Mirror.h"

#include "cards/buffs/Buff_Overload.h"
#include "cards/buffs/BuffTestSupport.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_Mirror;
using Game::Cards::Buff::Buff_Overload;

TEST_F(BuffTest, ArmourMarkersWipeTheArmourAtThePhaseEndAndLeave) {
  for (const char* marker : {"Mirror", "Overload"}) {
    SCOPED_TRACE(marker);
    CardDriver* card = Creature(10);
    card->AddDefence(6);
    ASSERT_TRUE(AddBuff(card, marker, 1));
    EXPECT_EQ(card->GetCard()->cardData->Defence(), 6) << "the marker gives no armour itself";
    // Armour still works as usual under the marker: the hit of 2 takes it from 6 to 4.
    Hit(card, 2);
    EXPECT_EQ(card->GetCard()->cardData->Defence(), 4);
    ASSERT_TRUE(EndPhase());
    EXPECT_EQ(card->GetCard()->cardData->Defence(), 0);
    EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Mirror>());
    EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Overload>());

    // Gone for good: armour gained later lasts past the next phase end.
    card->AddDefence(3);
    ASSERT_TRUE(EndPhase());
    EXPECT_EQ(card->GetCard()->cardData->Defence(), 3);
  }
  // A marker that left the card without unsubscribing would show up here, as the cards of both
  // rounds have been through their phase ends.
  EXPECT_FALSE(Quillmoor::Event::EventMgrCoroutine::HasList<EventDefine_Game::OnBattleEndCoroutine>());
}

TEST_F(BuffTest, BothArmourMarkersOnOneCardEachTakeOnlyThemselvesAway) {
  CardDriver* card = Creature(10);
  card->AddDefence(8);
  AddBuff(card, "Mirror", 1);
  AddBuff(card, "Overload", 1);
  // Both handlers run in one event, and each removes its own buff while the other is still waiting
  // or already gone.
  ASSERT_TRUE(EndPhase());
  EXPECT_EQ(card->GetCard()->cardData->Defence(), 0);
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Mirror>());
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Overload>());
  EXPECT_FALSE(Quillmoor::Event::EventMgrCoroutine::HasList<EventDefine_Game::OnBattleEndCoroutine>());
}

}  // namespace
}  // namespace bufftests
