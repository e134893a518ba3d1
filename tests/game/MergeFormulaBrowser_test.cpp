// The merge formula browser in the game scene over the authored formulas: the
// browsed card comes first in its rows, a formula it is the output of is greyed
// with its ingredients in order, the history walks back, and the browser holds
// its input handle while open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "cards/MergeSO.h"
#include "cards/view/UICardDriver.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardConfig.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "framework/input/MyInput.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "support/EngineFixture.h"
#include "ui/MergeFormulaTargetUtility.h"
#include "ui/merge/MergeFormulaPanel.h"
#include "usages/merge/FormulaManager.h"

namespace {

using Game::Cards::CardType;
using Game::UI::MergeFormulaPanel;

// Boots the game scene over the source assets, passes the start scene and then drives the one
// browser panel through its own methods. The cards to browse are picked from the formula registry
// and the card configs while the test runs, so no authored card is named here. The tests check the
// rows and their colour, the history with the input handle, and which cards on the table open the
// browser.
class MergeFormulaBrowser : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    // Cleared before the start and again in TearDown, so that no test begins from what another
    // left as current.
    Game::Rogue::SaveManager::ClearCurrent();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(1.0f);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); }));
    panel = MergeFormulaPanel::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the bodies use `panel` without
    // checking it.
    ASSERT_TRUE(panel);
  }
  // Runs even when an assert in SetUp failed, so it touches only static state and never `panel`.
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  static bool Holds() {
    const auto& held = MyInput::HandleList();
    return std::find(held.begin(), held.end(), MergeFormulaPanel::HandleName) != held.end();
  }
  static CardType Shown(const engine::Ref<Game::UI::UICardDriver>& card) { return card->card->cardData->CardType; }
  MergeFormulaPanel* panel = nullptr;
};

TEST_F(MergeFormulaBrowser, RowsPutTheBrowsedCardFirstAndGreyTheFormulasItIsTheOutputOf) {
  auto& registry = Game::UI::MergeFormulaTargetUtility::GetFormulaManager();
  // A formula of two different types whose output has formulas of its own is browsed from each of its three cards.
  std::shared_ptr<Game::Cards::MergeSO> formula;
  // The first match in the registry's order is kept. Two different ingredients are needed, as with
  // equal ones the order within a row could not be told.
  for (const auto& [type, list] : registry.mergeRegister)
    for (const auto& candidate : list)
      if (!formula && candidate->cardA != candidate->cardB) formula = candidate;
  ASSERT_TRUE(formula);
  // For a formula A + B = C, browsing A expects the row A, B and browsing B expects B, A, both not
  // grey; browsing C expects A, B in grey.
  struct Case {
    CardType browsed;
    CardType first, second;
    bool grey;
  };
  for (const Case c : {Case{formula->cardA, formula->cardA, formula->cardB, false},
                       Case{formula->cardB, formula->cardB, formula->cardA, false},
                       Case{formula->cardOutput, formula->cardA, formula->cardB, true}}) {
    SCOPED_TRACE(static_cast<int>(c.browsed));
    // Each case starts from a closed panel, with no rows or current card left from the case
    // before.
    panel->Close();
    panel->Show(c.browsed);
    ASSERT_EQ(panel->currentCardType, c.browsed);
    // Finds the formula's row with its ingredients in either order, so that a swapped pair fails
    // at the order checks below and not as a missing row.
    auto row = std::find_if(panel->contents.begin(), panel->contents.end(), [&](const auto& content) {
      return Shown(content->cardOutPut) == formula->cardOutput &&
             ((Shown(content->cardA) == formula->cardA && Shown(content->cardB) == formula->cardB) ||
              (Shown(content->cardA) == formula->cardB && Shown(content->cardB) == formula->cardA));
    });
    ASSERT_NE(row, panel->contents.end());
    EXPECT_EQ(Shown((*row)->cardA), c.first);
    EXPECT_EQ(Shown((*row)->cardB), c.second);
    const engine::Color background = (*row)->backGroundImage->color();
    // Checked both ways: a row where the browsed card is an ingredient must not have the output
    // colour.
    EXPECT_EQ(background == *engine::ParseHtmlColor(MergeFormulaPanel::OutputRowColor), c.grey);
  }
}

TEST_F(MergeFormulaBrowser, TheHistoryWalksBackAndClosingReturnsTheHandle) {
  auto& registry = Game::UI::MergeFormulaTargetUtility::GetFormulaManager();
  std::vector<CardType> types;
  // Types with an empty list are passed over, since showing a type without formulas leaves the
  // browser where it was, as the last step below expects.
  for (const auto& [type, list] : registry.mergeRegister)
    if (!list.empty() && types.size() < 3) types.push_back(type);
  ASSERT_EQ(types.size(), 3u);
  struct Step {
    const char* action;
    std::optional<CardType> current;
    size_t history;
  };
  const auto [a, b, c] = std::tuple{types[0], types[1], types[2]};
  // The steps build on each other, so their order matters. The history counts the cards behind the
  // current one: A, A, B, C gives 0, 0, 1, 2, two steps back give 1 and 0, and a third stays on A.
  const std::pair<std::function<void()>, Step> steps[] = {
      {[&] { panel->Show(a); }, {"show A", a, 0}},
      {[&] { panel->Show(a); }, {"show A again", a, 0}},
      {[&] { panel->Show(b); }, {"show B", b, 1}},
      {[&] { panel->Show(c); }, {"show C", c, 2}},
      {[&] { panel->UnDO(); }, {"back", b, 1}},
      {[&] { panel->UnDO(); }, {"back", a, 0}},
      {[&] { panel->UnDO(); }, {"back with no history", a, 0}},
      {[&] { panel->Show(CardType::NULL_); }, {"a type without formulas", a, 0}},
  };
  for (const auto& [act, expected] : steps) {
    SCOPED_TRACE(expected.action);
    act();
    EXPECT_EQ(panel->currentCardType, expected.current);
    EXPECT_EQ(panel->historyStack.size(), expected.history);
    // Holds after every step: neither going back with no history nor a type without formulas
    // closes the browser or drops its handle.
    EXPECT_TRUE(Holds());
    EXPECT_TRUE(panel->viewRoot->activeSelf());
  }
  panel->Close();
  EXPECT_FALSE(panel->currentCardType);
  EXPECT_FALSE(Holds());
  EXPECT_FALSE(panel->viewRoot->activeSelf());
  EXPECT_TRUE(panel->contents.empty());
}

TEST_F(MergeFormulaBrowser, OnlyAFriendlyCreatureOnTheTableOpensItsFormulas) {
  auto& registry = Game::UI::MergeFormulaTargetUtility::GetFormulaManager();
  std::optional<CardType> creature;
  // The creature must have formulas, so that the friendly and the enemy case differ in nothing but
  // the enemy flag.
  for (const auto& [type, list] : registry.mergeRegister) {
    auto config = Game::Cards::CardFactory::GetCardConfig(type);
    if (!creature && !list.empty() && config && config->CardClass == Game::Cards::CardClass::Creature) creature = type;
  }
  ASSERT_TRUE(creature);
  std::optional<CardType> skill;
  for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic)
    if (!skill && config && config->CardClass == Game::Cards::CardClass::Skill) skill = type;
  ASSERT_TRUE(skill);
  struct Case {
    const char* name;
    CardType type;
    bool enemy;
    bool opens;
  };
  for (const Case c : {Case{"a friendly creature", *creature, false, true}, Case{"an enemy", *creature, true, false},
                       Case{"a skill card", *skill, false, false}}) {
    SCOPED_TRACE(c.name);
    // The friendly creature's case leaves the panel open, which would make the current card check
    // below fail for the next case.
    panel->Close();
    Game::Cards::CardDriver* driver =
        Game::Cards::CardFactory::CreateCardDriver(Game::Cards::CardFactory::CreateCard(c.type, c.enemy));
    ASSERT_TRUE(driver);
    // The return value, the panel's state and the list of targets in the scene must all agree on
    // whether this card opens.
    EXPECT_EQ(Game::UI::MergeFormulaTargetUtility::TryOpen(driver), c.opens);
    EXPECT_EQ(panel->currentCardType.has_value(), c.opens);
    const auto targets = Game::UI::MergeFormulaTargetUtility::FindAllTargetsInScene();
    EXPECT_EQ(std::find(targets.begin(), targets.end(), driver) != targets.end(), c.opens) << "the detection overlay";
    // No frame is stepped between the cases, so the card is removed on the spot before the next
    // one is created.
    engine::DestroyImmediate(driver->gameObject());
  }
}

}  // namespace
