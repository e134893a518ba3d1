// Shared set-up of the card-skill tests: the fight fixture's lawn, sun, deck and
// hand over the small content set of fixtures/card_skills (a shooter, a wall, a
// zombie, a little slime, a small mushroom, the Wither card, and one asset per
// skill with small numbers), with helpers to grant a skill and to kill a card.
#pragma once
#include <string>

#include "cards/config/CardPoolMgr.h"
#include "cards/state/GameGloabalState.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {

class CardSkillsTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    cardtests::UseContentSet("card_skills");
    Game::Cards::CardPoolMgr::Clear();
    Game::ITEM::GameGloabalState::ClearState();
    BuildSun();
    BuildDeck();
  }

  // Places the card with the skill asset granted, and shows the skill as the
  // placement would have (the factory shows the skills a card has when placed).
  CardDriver* PlaceWith(const std::string& skill, CardType type, int row, int col, bool isEnemy, int health = 10) {
    CardDriver* driver = Place(type, row, col, isEnemy, health);
    if (!driver) return nullptr;
    auto added = Skills(driver).AddCardSkill(skill, false);
    EXPECT_TRUE(added) << skill;
    if (added) driver->StartCoroutine(added->OnCardDisplay(driver));
    return driver;
  }
  // A hit without attacker that no card survives, then its death and removal.
  void Kill(CardDriver* driver) {
    driver->Hurt(1000);
    StepSeconds(3.0f);
  }
  int Sun() const { return sun->CurrentSunCount; }
};

}  // namespace skilltests
