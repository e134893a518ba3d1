/*
 * Checks skills that act on a card's turn, when it is shown or when it dies. The table test starts
 * one skill's coroutine directly and compares a single reading before and after it. The other
 * tests run whole actions or a death and look at Power, the hand, the draw pile and the sun total.
 */
#include "skills/CS_DevilMode.h"

#include <functional>

#include "cards/buffs/Buff_Buffer.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "cards/buffs/Buff_Power.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using namespace Game::Cards::Buff;
using TurnActionTest = CardSkillsTest;

// The turn actions that act on their own card share one table: each case reads
// what one action changed.
TEST_F(TurnActionTest, OneActionChangesItsOwnCard) {
  // The change is a difference and not a final value, so rows whose card already holds layers fit
  // the same table.
  struct Row {
    const char* skill;
    std::function<int(CardDriver*)> read;
    int change;
  };
  const Row rows[] = {
      {"DevilMode", [](CardDriver* d) { return d->GetCard()->SkillManager()->GetbuffLayer<Buff_Power>(); }, 1},
      {"Bless", [](CardDriver* d) { return d->GetCard()->SkillManager()->GetbuffLayer<Buff_Buffer>(); }, 1},
      {"BurnBlood", [](CardDriver* d) { return d->GetCard()->SkillManager()->GetbuffLayer<Buff_Power>(); }, 1},
      {"BurnBlood", [](CardDriver* d) { return d->GetCard()->cardData->Health(); }, -1},
      {"Charge", [](CardDriver* d) { return d->GetCard()->cardData->Health(); }, 2},
      {"RenZhiPianCha", [](CardDriver* d) { return d->GetCard()->SkillManager()->GetbuffLayer<Buff_Power>(); }, -1},
      {"PoisonAccumulate", [](CardDriver* d) { return d->GetCard()->SkillManager()->GetbuffLayer<Buff_Poisonous>(); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.skill);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    CardDriver* card = PlaceWith(row.skill, CardType::NutsWall, 0, 0, false, 10);
    Settle();
    // Health is put below the maximum of 10 so that a heal of 2 can show, and the armour set next
    // reveals whether a self-inflicted hit goes past it.
    Data(card).SetHealth(6);
    Data(card).SetDefence(5);
    // Read after the set-up: RenZhiPianCha begins with 4 Power, so its action shows as 3 - 4 = -1.
    const int before = row.read(card);
    std::shared_ptr<Game::Cards::Skill::CardSkillBase> skill;
    // Looked up by asset name, because the table names skills by string and each has its own
    // class.
    for (const auto& held : Skills(card).GetSkillDic())
      if (held->SkillSO && held->SkillSO->name == row.skill) skill = held;
    ASSERT_TRUE(skill);
    ASSERT_TRUE(StepUntilDone(card->StartCoroutine(skill->Execute(nullptr, card))));
    StepSeconds(1.0f);
    EXPECT_EQ(row.read(card) - before, row.change);
    // Converted to a string because comparing two char pointers would compare addresses.
    if (std::string(row.skill) == "BurnBlood") {
      EXPECT_EQ(Data(card).Defence(), 5) << "the self-hit ignores armour";
    }
  }
}

TEST_F(TurnActionTest, RenZhiPianChaStartsStrongWhenShown) {
  CardDriver* card = PlaceWith("RenZhiPianCha", CardType::NutsWall, 0, 0, false);
  Settle();
  EXPECT_EQ(Skills(card).GetbuffLayer<Buff_Power>(), 4);
}

TEST_F(TurnActionTest, HandAndDeckActions) {
  // Three cards tell the two actions apart: the first adds a shroom to the hand, the second draws
  // one, leaving 2 in the pile and 2 in the hand.
  deck->drawPile->InitPile(MakeMany(CardType::PeaShooter, 3));
  CardDriver* colony = PlaceWith("Colnoy", CardType::NutsWall, 0, 0, false);
  CardDriver* study = PlaceWith("Study", CardType::NutsWall, 0, 1, false);
  Settle();
  ASSERT_TRUE(ActOnce(colony));
  auto cards = hand->GetAllHandsCard();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->cardData->CardType, CardType::SmallShroom);
  EXPECT_FALSE(cards[0]->cardData->IsEnemy);
  ASSERT_TRUE(ActOnce(study));
  EXPECT_EQ(hand->GetAllHandsCard().size(), 2u);
  EXPECT_EQ(deck->drawPile->GetCards().size(), 2u);
}

TEST_F(TurnActionTest, SunFromActionsAndFromDeath) {
  CardDriver* flower = PlaceWith("GenerateSun", CardType::NutsWall, 0, 0, false);
  CardDriver* warm = PlaceWith("RedWarmShroom", CardType::NutsWall, 0, 1, false);
  Settle();
  const int before = Sun();
  ASSERT_TRUE(ActOnce(flower));
  EXPECT_EQ(Sun(), before + 2);
  Kill(warm);
  // Measured from the same start: 2 from the action plus 2 from the death.
  EXPECT_EQ(Sun(), before + 4);
}

}  // namespace
}  // namespace skilltests
