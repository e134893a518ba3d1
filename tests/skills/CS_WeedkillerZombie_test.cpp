/*
 * Runs a zombie's skill twice for each of three assets and counts the Wither cards that reach the
 * discard pile.
 */
#include "skills/CS_WeedkillerZombie.h"

#include "battle/CardPileDisplayer.h"
#include "skills/CardSkillsSupport.h"
#include "support/LogCapture.h"

namespace skilltests {
namespace {

using WeedkillerTest = CardSkillsTest;

// Counts what the pile holds in total, so callers compare a count from before the action with one
// from after it.
int WithersInDiscard(battle::DeckManager& deck) {
  int count = 0;
  for (const auto& card : deck.discardPile->GetCards())
    if (card->cardData->CardType == CardType::Wither) ++count;
  return count;
}

TEST_F(WeedkillerTest, AtLeastOneWitherJoinsTheDiscardPilePerAction) {
  struct Row {
    const char* skill;
    int perAction;
    bool logsMissing;
  };
  // Two of the assets yield the minimum of one card, and of these just the one without the value
  // logs a message.
  for (Row row : {Row{"WeedkillerZero", 1, false}, Row{"WeedkillerMissing", 1, true}, Row{"WeedkillerZombie", 2, false}}) {
    SCOPED_TRACE(row.skill);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    // Created anew for each row and before the card, so a message of one row cannot count for the
    // next.
    testsupport::LogCapture logs;
    CardDriver* zombie = PlaceWith(row.skill, CardType::NormalZombie, 4, 2, true);
    Settle();
    std::shared_ptr<Game::Cards::Skill::CS_WeedkillerZombie> skill;
    ASSERT_TRUE(Skills(zombie).TryGetSkill(skill));
    for (int action = 1; action <= 2; ++action) {
      const int before = WithersInDiscard(*deck);
      ASSERT_TRUE(StepUntilDone(zombie->StartCoroutine(skill->Execute(nullptr, zombie))));
      EXPECT_EQ(WithersInDiscard(*deck) - before, row.perAction) << action;
    }
    EXPECT_EQ(logs.Contains("Attribute value not found"), row.logsMissing);
  }
}

}  // namespace
}  // namespace skilltests
