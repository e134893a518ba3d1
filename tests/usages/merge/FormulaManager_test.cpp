// The run's merge formulas over fixtures/board_drag: pea shooter + pea shooter
// makes a repeater; sunflower + pea shooter makes one too, but starts locked.
#include "usages/BoardDragSupport.h"

#include "support/LogCapture.h"

namespace dragtests {
namespace {

// Checks how a registry of merge formulas is built, locked, unlocked, saved and used to merge
// cards. A FormulaManager takes its formulas from ConfigLoader::MergeSOList when it is
// constructed, so tests that need other recipes replace the list first and then build their own
// registry. Lock state belongs to each registry and changes to it are announced through
// OnFormulaStateChanged. The merge tests go through Merged, which also checks that the returned
// flag and the card agree.
class FormulaManagerTest : public BoardDragTest {
 protected:
  // Returns null when nothing merges. Either card may be null, which counts as no merge.
  std::shared_ptr<Card> Merged(Card* a, Card* b) {
    std::shared_ptr<Card> merged;
    const bool found = formulas->TryGetMergedCard(a, b, merged);
    EXPECT_EQ(found, merged != nullptr);
    return merged;
  }
  // Gives one "name:layer" string per entry, so a comparison notices a changed layer as well as an
  // added, lost or reordered entry.
  static std::vector<std::string> EntryNames(const Card& card) {
    std::vector<std::string> names;
    for (const auto& entry : card.cardData->SkillEntries)
      names.push_back(entry.soName + ":" + std::to_string(entry.layer));
    return names;
  }
};

TEST_F(FormulaManagerTest, TwoCardsOfOneSideMergeInEitherOrderByAnUnlockedFormula) {
  auto pea = Make(CardType::PeaShooter);
  auto otherPea = Make(CardType::PeaShooter);
  auto flower = Make(CardType::Sunflower);
  auto enemyPea = Make(CardType::PeaShooter, true);

  auto merged = Merged(pea.get(), otherPea.get());
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->cardData->CardType, CardType::Repeater);
  EXPECT_FALSE(merged->cardData->IsEnemy);
  // Two separate peas merge above, so it is the identity of the card that rules this out, not its
  // type.
  EXPECT_FALSE(Merged(pea.get(), pea.get())) << "a card does not merge with itself";
  EXPECT_FALSE(Merged(pea.get(), enemyPea.get())) << "nor across sides";
  EXPECT_FALSE(Merged(nullptr, pea.get()));

  // Locked in the asset: nothing until this registry unlocks it, then both orders.
  EXPECT_FALSE(formulas->IsMergeable(flower.get(), pea.get()));
  EXPECT_TRUE(formulas->IsMergeable(CardType::Sunflower, CardType::PeaShooter)) << "the type query counts locked ones";
  int changes = 0;
  formulas->OnFormulaStateChanged.Add([&] { ++changes; });
  // The asset lists the sunflower first, so this also shows that the types may be given in either
  // order.
  ASSERT_TRUE(formulas->UnlockFormulaByTypes(CardType::PeaShooter, CardType::Sunflower));
  EXPECT_TRUE(formulas->IsMergeable(flower.get(), pea.get()));
  EXPECT_TRUE(formulas->IsMergeable(pea.get(), flower.get()));
  EXPECT_EQ(changes, 1);

  // The lock lives in this registry only.
  FormulaManager another;
  EXPECT_FALSE(another.IsMergeable(flower.get(), pea.get()));
  // The loaded asset must still be locked; an unlock that wrote through to it would leak into
  // every registry built later.
  for (const auto& asset : *Game::Cards::ConfigLoader::MergeSOList)
    if (asset->cardA == CardType::Sunflower) {
      EXPECT_TRUE(asset->IsLocked);
    }
}

// Follows one formula from locked to open and back, and watches the queries by ingredient and by
// output change with it.
TEST_F(FormulaManagerTest, LockingAndUnlockingMoveAFormulaBetweenTheRegisters) {
  auto formula = formulas->FindFormula(CardType::PeaShooter, CardType::Sunflower, CardType::Repeater);
  ASSERT_TRUE(formula);
  EXPECT_TRUE(formulas->HasAnyLockedFormula(CardType::Sunflower));
  EXPECT_FALSE(formulas->HasAnyAvailableFormula(CardType::Sunflower));
  // Both ingredients of this formula are pea shooters, so listing it once per ingredient would
  // give two.
  EXPECT_EQ(formulas->GetAvailableFormulas(CardType::PeaShooter).size(), 1u) << "listed once under its type";
  EXPECT_FALSE(formulas->ShouldShowLockOnMergeFormulaIngredient(CardType::Repeater))
      << "one formula of the repeater is open";

  testsupport::LogCapture log;
  int changes = 0;
  formulas->OnFormulaStateChanged.Add([&] { ++changes; });
  EXPECT_TRUE(formulas->UnlockFormula(formula));
  // The repeat changes nothing: it leaves one warning in the log and raises no second event.
  EXPECT_TRUE(formulas->UnlockFormula(formula)) << "unlocking twice still answers true";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(formulas->HasAnyAvailableFormula(CardType::Sunflower));
  EXPECT_FALSE(formulas->HasAnyLockedFormula(CardType::Sunflower)) << "an emptied list is dropped";
  // Two records: the pea pair, open from the start, and the sunflower formula just unlocked.
  EXPECT_EQ(formulas->GetUnlockedFormulaSaveData().size(), 2u);

  EXPECT_TRUE(formulas->LockFormula(formulas->GetFormulaByName("PeaShooterToRepeater")));
  // The sunflower formula still leads to the repeater, so one open way is enough to hide the lock.
  // It shows only after the next call closes that one too.
  EXPECT_FALSE(formulas->ShouldShowLockOnMergeFormulaIngredient(CardType::Repeater));
  EXPECT_TRUE(formulas->LockFormula(formula));
  EXPECT_TRUE(formulas->ShouldShowLockOnMergeFormulaIngredient(CardType::Repeater));
  EXPECT_FALSE(formulas->LockFormula(nullptr));
  // One unlock and two locks. The repeated unlock and the null formula add nothing.
  EXPECT_EQ(changes, 3);
}

TEST_F(FormulaManagerTest, SavedRecordsUnlockWhatTheyNameAndNeverLock) {
  FormulaManager saved;
  ASSERT_TRUE(saved.UnlockFormulaByTypes(CardType::Sunflower, CardType::PeaShooter));
  const auto records = saved.GetUnlockedFormulaSaveData();
  // The save lists every open formula, including the one that was never locked.
  ASSERT_EQ(records.size(), 2u);

  int changes = 0;
  formulas->OnFormulaStateChanged.Add([&] { ++changes; });
  std::vector<Game::Cards::Usage::FormulaUnlockSaveData> withStranger = records;
  // No formula has this pair and output. The record must be skipped without spoiling the valid
  // ones beside it.
  withStranger.push_back({CardType::Repeater, CardType::Repeater, CardType::Sunflower});
  formulas->RestoreUnlockedFormulaSaveData(&withStranger);
  EXPECT_EQ(formulas->GetUnlockedFormulaSaveData(), records);
  // Restoring is silent, even though it opened the sunflower formula; listeners hear only of
  // direct changes.
  EXPECT_EQ(changes, 0);
  // Without saved data the registry keeps what is open and does not fall back to the locks of the
  // assets.
  formulas->RestoreUnlockedFormulaSaveData(nullptr);
  EXPECT_EQ(formulas->GetUnlockedFormulaSaveData().size(), 2u);
}

// The same two sources are merged three times with a different owned item, which works because a
// merge leaves them as they were.
TEST_F(FormulaManagerTest, TheMergedCardTakesTheMergeableEntriesOfBothSources) {
  auto a = Make(CardType::PeaShooter);
  auto b = Make(CardType::PeaShooter);
  a->SkillManager()->AddCardSkill("Sharp", true);
  a->SkillManager()->AddCardSkill("Dull", false);
  b->SkillManager()->AddCardBuff("Cheer", 2);
  // Marks the entry added last, so it has to run before Gloom is added or it would mark that one
  // instead.
  b->cardData->SkillEntries.back().isMergeable = true;
  b->SkillManager()->AddCardBuff("Gloom", 3);

  auto merged = Merged(a.get(), b.get());
  ASSERT_TRUE(merged);
  EXPECT_TRUE(merged->SkillManager()->IsContainsSkillClass("Game.Cards.Skill.CS_Sharp"));
  EXPECT_FALSE(merged->SkillManager()->IsContainsSkillClass("Game.Cards.Skill.CS_Dull"));
  EXPECT_EQ(merged->SkillManager()->GetbuffLayer<CheerBuff>(), 2);
  EXPECT_EQ(merged->SkillManager()->GetbuffLayer<GloomBuff>(), 0);

  // With the chromosome the helpful buffs come too, the mergeable one twice.
  ownedItem = Game::ITEM::ItemType::Chromosome;
  merged = Merged(a.get(), b.get());
  ASSERT_TRUE(merged);
  // Cheer arrives by two ways: 2 layers as a mergeable entry and 2 more as a helpful buff. Gloom
  // is neither, so it stays at 0.
  EXPECT_EQ(merged->SkillManager()->GetbuffLayer<CheerBuff>(), 4);
  EXPECT_EQ(merged->SkillManager()->GetbuffLayer<GloomBuff>(), 0);
  EXPECT_EQ(merged->cardData->Defence(), 0);

  // With the armour item the armour adds up, within its limit.
  ownedItem = Game::ITEM::ItemType::QuanJiaFu;
  a->cardData->SetDefence(600);
  b->cardData->SetDefence(600);
  merged = Merged(a.get(), b.get());
  ASSERT_TRUE(merged);
  // 600 + 600 would be 1200, which is cut to the limit of 999.
  EXPECT_EQ(merged->cardData->Defence(), 999);
}

// The helpful buff is copied, not moved, so the source must have the same entries afterwards.
TEST_F(FormulaManagerTest, OnlyHelpfulBuffsArePassedOnAndTheSourceKeepsItsOwn) {
  auto source = Make(CardType::PeaShooter);
  auto target = Make(CardType::Repeater);
  source->SkillManager()->AddCardBuff("Cheer", 2);
  source->SkillManager()->AddCardBuff("Gloom", 3);
  const auto before = EntryNames(*source);
  FormulaManager::TransferPositiveBuffs(source.get(), target.get());
  EXPECT_EQ(target->SkillManager()->GetbuffLayer<CheerBuff>(), 2);
  EXPECT_EQ(target->SkillManager()->GetbuffLayer<GloomBuff>(), 0);
  EXPECT_EQ(EntryNames(*source), before);
  EXPECT_EQ(source->SkillManager()->GetbuffLayer<GloomBuff>(), 3);
  // A missing card on either side must simply do nothing; getting past these two calls is the
  // check.
  FormulaManager::TransferPositiveBuffs(nullptr, target.get());
  FormulaManager::TransferPositiveBuffs(source.get(), nullptr);
}


// Small recipe lists built in place of the loaded ones. Threepeater has no card
// configuration in this content set.
struct Recipe {
  const char* name;
  bool locked;
  CardType a, b, output;
};
// Each text in logged must appear in the log, and a case that lists any also expects exactly one
// error.
struct RecipeCase {
  const char* what;
  std::vector<Recipe> recipes;
  CardType first, second;
  CardType merged;  // NULL_: no merge
  std::vector<std::string> logged;
};

// Each case builds its own list and registry, then tries a single merge.
TEST_F(FormulaManagerTest, RecipeListsDecideWhichFormulaMergesAPair) {
  const CardType Pea = CardType::PeaShooter, Flower = CardType::Sunflower, Rep = CardType::Repeater,
                 None = CardType::NULL_;
  const std::vector<RecipeCase> cases{
      {"either ingredient order", {{"FlowerPea", false, Flower, Pea, Rep}}, Pea, Flower, Rep, {}},
      {"a locked formula does not merge", {{"FlowerPea", true, Flower, Pea, Rep}}, Flower, Pea, None, {}},
      {"two open formulas for a pair: the first decides",
       {{"First", false, Pea, Flower, Rep}, {"Second", false, Flower, Pea, Flower}}, Pea, Flower, Rep, {}},
      {"a locked first formula gives way to an open second one",
       {{"First", true, Pea, Flower, Rep}, {"Second", false, Flower, Pea, Flower}}, Pea, Flower, Flower, {}},
      {"an output without a card configuration fails with an error",
       {{"Ghost", false, Pea, Pea, CardType::Threepeater}, {"Pea", false, Flower, Flower, Rep}}, Pea, Pea, None,
       {"Ghost"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from an empty list, so neither the loaded formulas nor those of the case before take
    // part. The registry is constructed only after the list is filled, as it would miss later
    // additions.
    Game::Cards::ConfigLoader::MergeSOList.emplace();
    for (const auto& r : c.recipes) {
      auto so = std::make_shared<Game::Cards::MergeSO>();
      so->name = r.name;
      so->IsLocked = r.locked;
      so->cardA = r.a;
      so->cardB = r.b;
      so->cardOutput = r.output;
      Game::Cards::ConfigLoader::MergeSOList->push_back(so);
    }
    FormulaManager registry;
    auto first = Make(c.first);
    auto second = Make(c.second);
    // Opened after the registry and the cards are made, so only messages of the merge itself are
    // counted.
    testsupport::LogCapture log;
    std::shared_ptr<Card> merged;
    // If either card could not be made, the merge is not tried and the case counts as no merge.
    const bool ok = first && second && registry.TryGetMergedCard(first.get(), second.get(), merged);
    EXPECT_EQ(ok, c.merged != None);
    if (ok) {
      EXPECT_EQ(merged->cardData->CardType, c.merged);
    }
    for (const auto& text : c.logged) EXPECT_TRUE(log.Contains(text)) << text;
    // In the Ghost case the pair matches, but its output cannot be built. The second recipe needs
    // two sunflowers, so nothing else can step in.
    if (!c.logged.empty()) {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
  }
}

// Three formulas are enough to collide both ways: the first two share a name, and the first and
// third share a pair.
TEST_F(FormulaManagerTest, LookupsFollowRegistrationOrderAndReachEveryFormulaOfASharedPair) {
  const CardType Pea = CardType::PeaShooter, Flower = CardType::Sunflower, Rep = CardType::Repeater;
  Game::Cards::ConfigLoader::MergeSOList.emplace();
  auto add = [](const char* name, bool locked, CardType a, CardType b, CardType output) {
    auto so = std::make_shared<Game::Cards::MergeSO>();
    so->name = name;
    so->IsLocked = locked;
    so->cardA = a;
    so->cardB = b;
    so->cardOutput = output;
    Game::Cards::ConfigLoader::MergeSOList->push_back(so);
  };
  // By key, "PeaShooter_PeaShooter" sorts before "Sunflower_PeaShooter".
  add("Dup", false, Flower, Pea, Rep);
  // Has the same name as the one before, so a lookup by name must stop at the earlier of the two.
  add("Dup", false, Pea, Pea, Rep);
  add("Late", true, Pea, Flower, Flower);  // shares the first one's pair and key

  FormulaManager registry;
  ASSERT_TRUE(registry.GetFormulaByName("Dup"));
  EXPECT_EQ(registry.GetFormulaByName("Dup")->cardA, Flower);
  // A container sorted by key would put the pea pair first here; the sunflower comes first because
  // it was registered first.
  EXPECT_EQ(registry.allFormulas.begin()->second->cardA, Flower) << "the first formula among the values";
  EXPECT_EQ(registry.GetFormulaByName("Late")->cardOutput, Flower) << "found though its key was taken";

  // Its unlock is saved and comes back, so the pair then merges into it.
  FormulaManager saved;
  // The output is what tells the two formulas of this pair apart. Searching by the pair alone
  // could return the open one.
  ASSERT_TRUE(saved.UnlockFormula(saved.FindFormula(Flower, Pea, Flower)));
  const auto records = saved.GetUnlockedFormulaSaveData();
  registry.RestoreUnlockedFormulaSaveData(&records);
  // The record crosses from one registry to another by its types, so it has to find the third
  // formula and not stop at the first with the same pair.
  EXPECT_FALSE(registry.FindFormula(Pea, Flower, Flower)->IsLocked);
  EXPECT_EQ(registry.GetUnlockedFormulaSaveData(), saved.GetUnlockedFormulaSaveData());
}

TEST_F(FormulaManagerTest, WithNoFormulasTheRegistryStaysEmptyAndSaysSo) {
  // Leaves no list at all, which is a different case from the empty list that emplace gives.
  Game::Cards::ConfigLoader::MergeSOList.reset();
  // Has to be opened before the registry, because the message is logged while that is being
  // constructed.
  testsupport::LogCapture log;
  FormulaManager empty;
  EXPECT_TRUE(log.Contains("没有找到任何合成配方配置"));
  auto a = Make(CardType::PeaShooter);
  auto b = Make(CardType::PeaShooter);
  // Two peas merge under the loaded formulas, so this false comes from the missing list and not
  // from the cards.
  EXPECT_FALSE(empty.IsMergeable(a.get(), b.get()));
  EXPECT_TRUE(empty.GetUnlockedFormulaSaveData().empty());
}

}  // namespace
}  // namespace dragtests
