/*
 * Checks that the skill classes, once registered, can be created and compared by name, and that a
 * card loaded from the fixture assets gets its attack from a derived class. Configuration is read
 * from below the asset root, which the fixture swaps for each test.
 */
#include "skills/SkillClassRegistration.h"

#include <gtest/gtest.h>

#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/config/ConfigLoader.h"
#include "engine/ClassRegistry.h"
#include "engine/Paths.h"
#include "skills/CS_Attack.h"
#include "skills/CS_AttackIndiscriminate.h"
#include "skills/TAG_AttackRange.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class SkillClassRegistrationTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Game::Cards::Skill::RegisterSkillClasses();
    // Remembered before the root is replaced, so that TearDown can put it back for whatever test
    // runs next in the process.
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/skills_basic");
    // The tables are reached statically, so entries loaded by an earlier test could otherwise
    // still be there.
    Game::Cards::ConfigLoader::Clear();
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previous_);
    EngineTest::TearDown();
  }
  std::filesystem::path previous_;
};

TEST_F(SkillClassRegistrationTest, ClassesAreCreatableByNameWithTheirBases) {
  for (const char* name : {"CS_Attack", "CS_AttackIndiscriminate", "CS_Loop", "CS_Moveable", "TAG_AttackRange",
                           "TAG_Exhaust", "TAG_Inherit", "TAG_Loyalty", "TAG_NoLawnPlanting"}) {
    const std::string fullName = std::string("Game.Cards.Skill.") + name;
    EXPECT_TRUE(engine::ClassRegistry::Create<Game::Cards::Skill::CardSkillBase>(fullName)) << fullName;
  }
  // The class is given by its full name and the base by its short one.
  EXPECT_TRUE(engine::ClassRegistry::DerivesFrom("Game.Cards.Skill.CS_AttackIndiscriminate", "CS_Attack"));
  EXPECT_FALSE(engine::ClassRegistry::DerivesFrom("Game.Cards.Skill.CS_Loop", "CS_Attack"));
}

TEST_F(SkillClassRegistrationTest, AVariantAttackIsTheCardsAttack) {
  testsupport::LogCapture log;
  Game::Cards::ConfigLoader::LoadSkillConfig();
  Game::Cards::ConfigLoader::LoadCardConfig();
  EXPECT_TRUE(log.Lines().empty());
  auto card = Game::Cards::CardFactory::CreateCard(Game::Cards::CardType::PeaShooter);
  ASSERT_TRUE(card);
  auto* manager = card->SkillManager();
  EXPECT_FALSE(manager->IsContainsSkill<Game::Cards::Skill::CS_Attack>());  // no extra "Attack"
  EXPECT_TRUE(manager->IsContainsSkill<Game::Cards::Skill::TAG_AttackRange>());
  EXPECT_TRUE(manager->IsContainsSkillClass("Game.Cards.Skill.CS_Loop"));
  std::shared_ptr<Game::Cards::Skill::CS_Attack> attack;
  // Asking this way finds derived classes too: the check above finds no CS_Attack, yet this
  // returns the card's CS_AttackIndiscriminate as one.
  ASSERT_TRUE(manager->TryGetSkill(attack));
  EXPECT_TRUE(std::dynamic_pointer_cast<Game::Cards::Skill::CS_AttackIndiscriminate>(attack));
}

}  // namespace
