// The tags as the rest of the battle reads them: the range line of a friendly
// creature, and the quick and slow groups of the action phase.
#include "battle/states/StateBattle.h"
#include "skills/SkillFightSupport.h"
#include "skills/TAG_AttackRange.h"
#include "skills/TAG_QuickAttack.h"
#include "skills/TAG_SlowAttack.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::TAG_AttackRange;
using Game::Cards::Skill::TAG_QuickAttack;
using Game::Cards::Skill::TAG_SlowAttack;
using battletests::battle::StateBattle;

class TagsTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    // The base SetUp has already chosen another content set; the call at the end replaces it, once
    // the classes are registered.
    RegisterSkill<TAG_AttackRange>("TAG_AttackRange");
    RegisterSkill<TAG_QuickAttack>("TAG_QuickAttack");
    RegisterSkill<TAG_SlowAttack>("TAG_SlowAttack");
    // The content set's creatures also carry the battle tests' recording skill.
    RegisterSkill<boardtests::PlainSkill>("CS_Act");
    // The content set with the quick and slow tag assets and a wall that always shows its range.
    cardtests::UseContentSet("battle_states");
  }
  // Goes through the skill list and takes the first entry that is a range tag, or null if there is
  // none, as is expected of an enemy.
  static std::shared_ptr<TAG_AttackRange> RangeTagOf(const Game::Cards::Card& card) {
    for (const auto& skill : card.SkillManager()->GetSkillList())
      if (auto tag = std::dynamic_pointer_cast<TAG_AttackRange>(skill)) return tag;
    return nullptr;
  }
};

TEST_F(TagsTest, TheRangeLineShowsTheRangeAndHidesForCardsThatCannotAttackUnlessForced) {
  struct Row {
    const char* name;
    CardType type;
    int damage, range;
    bool assetHides;
    bool hidden;
  };
  // A shooter's line hides as soon as damage or range is 0 or the asset asks for it; the wall's
  // line shows in spite of no damage or a hiding asset.
  const std::vector<Row> rows = {
      {"damage 2, range 3", CardType::PeaShooter, 2, 3, false, false},
      {"no damage", CardType::PeaShooter, 0, 3, false, true},
      {"no range", CardType::PeaShooter, 2, 0, false, true},
      {"asset hides", CardType::PeaShooter, 2, 3, true, true},
      {"forced, no damage", CardType::NutsWall, 0, 3, false, false},
      {"forced, asset hides", CardType::NutsWall, 2, 3, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto card = Make(row.type);
    auto tag = RangeTagOf(*card);
    ASSERT_TRUE(tag) << "every friendly creature carries it";
    EXPECT_TRUE(card->cardData->SkillEntries.empty() ||
                std::none_of(card->cardData->SkillEntries.begin(), card->cardData->SkillEntries.end(),
                             [](const auto& entry) { return entry.soName == "AttackRange"; }))
        << "and it is never saved";
    // Set after the card is built, so the tag has to read the figures when asked and not keep
    // those from its creation.
    card->cardData->ActualDamage = row.damage;
    card->cardData->ActualAttackRange = row.range;
    // Written in every row, false included, so no row inherits the setting of the one before.
    tag->SkillSO->ShouldHideInfo = row.assetHides;
    EXPECT_EQ(tag->ShouldHideInfo(), row.hidden);
    // The counter gives the range even when the line is hidden, and a range of 0 as a number, not
    // as an empty optional.
    EXPECT_EQ(tag->Counter(), std::optional<int>(row.range));
  }
  EXPECT_FALSE(RangeTagOf(*Make(CardType::NormalZombie, true))) << "enemies have no range line";
}

TEST_F(TagsTest, TheQuickAndSlowGroupsHoldFriendlyCardsOnlyAndACardWithBothIsInEach) {
  CardDriver* both = Place(CardType::PeaShooter, 0, 0, false);
  Skills(both).AddSkill("QuickAttack", false);
  Skills(both).AddSkill("SlowAttack", false);
  CardDriver* quickEnemy = Place(CardType::NormalZombie, 4, 1, true);
  // The enemies carry the same tags, so a search that ignored sides would return them as well.
  Skills(quickEnemy).AddSkill("QuickAttack", false);
  CardDriver* slowEnemy = Place(CardType::NormalZombie, 3, 1, true);
  Skills(slowEnemy).AddSkill("SlowAttack", false);
  CardDriver* plain = Place(CardType::PeaShooter, 1, 2, false);
  Step();
  using List = std::vector<CardDriver*>;
  EXPECT_EQ(StateBattle::FindAllCardsWithSkill(StateBattle::QuickAttackTagClass), (List{both}));
  EXPECT_EQ(StateBattle::FindAllCardsWithSkill(StateBattle::SlowAttackTagClass), (List{both}));
  EXPECT_EQ(StateBattle::FindAllZombieCard(), (List{slowEnemy, quickEnemy}));
  EXPECT_EQ(StateBattle::FindAllPlantCard(), (List{both, plain}));
  // The order is by column, then by row, not by placement: (0,0), (3,1), (4,1), (1,2), each given
  // as row and column.
  EXPECT_EQ(StateBattle::FindAllCard(), (List{both, slowEnemy, quickEnemy, plain}));
}

}  // namespace
}  // namespace skilltests
