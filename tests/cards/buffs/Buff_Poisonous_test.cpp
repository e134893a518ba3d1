/*
 * Lets a poisoned card act once and checks the health lost, the armour and the layers left, with
 * and without the persist flag and the immunity buff.
 */
#include "cards/buffs/Buff_Poisonous.h"

#include "cards/buffs/BuffTestSupport.h"
#include "cards/state/GameGloabalState.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_Poisonous;

TEST_F(BuffTest, PoisonTicksPastArmourAndLosesALayerUnlessAnItemKeepsThem) {
  struct Row {
    const char* name;
    bool persist;
    bool immune;
    int healthLost;
    int layersLeft;
  };
  // Four layers cost 4 health although 5 armour could have taken it all. Immunity stops the damage
  // but not the decay: 4 layers still become 3.
  const Row rows[] = {
      {"plain", false, false, 4, 3},
      {"persist", true, false, 4, 4},
      {"immune", false, true, 0, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Game::ITEM::GameGloabalState::FriendlyVenomLayerPersist = row.persist;
    CardDriver* card = Creature(10);
    card->GetCard()->cardData->SetDefence(5);
    if (row.immune) AddBuff(card, "AntiVenom", 1);
    AddBuff(card, "Venom", 4);
    // The tick belongs to the card's action, so no phase end is needed.
    ASSERT_TRUE(ActOnce(card));
    StepWhileResolving({card});
    EXPECT_EQ(10 - Health(card), row.healthLost);
    EXPECT_EQ(card->GetCard()->cardData->Defence(), 5) << "poison ignores armour";
    EXPECT_EQ(Layer<Buff_Poisonous>(card), row.layersLeft);
  }
}

}  // namespace
}  // namespace bufftests
