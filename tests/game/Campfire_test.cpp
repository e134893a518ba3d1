// The campfire in the game scene over the authored content: the upgrade roll
// and what each upgrade does to the chosen card, the night's heal, the free
// card removal and the service buttons that a deck cannot use.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/CardInventory.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "framework/dressing/Button3D.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "run/scenes/upgrade/SceneUpgrade.h"
#include "run/scenes/upgrade/SleepPanel.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Rogue::RogueManager;
using Game::Rogue::SaveManager;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
using Game::Scene::Upgrade::SceneUpgrade;
using Game::Scene::Upgrade::SleepPanel;

// The scene tests step at 30 frames a second, so StepSeconds(1.0f, kFrame) runs about 30 frames.
constexpr float kFrame = 1.0f / 30.0f;

// Takes the place of the card picker's interface: it notes what it was asked and waits, so a test
// decides when and how the player answers. It answers nothing by itself.
class Picker : public battle::ICardPicker {
 public:
  std::vector<CardPtr> offered;
  std::string hint;
  bool open = false;
  // Only stores its arguments. Neither callback runs in here, so the caller finishes its own work
  // before an answer arrives, as with a real player. The unnamed parameters are ignored.
  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType, int, int, const std::string& text,
                        bool, std::function<void()> onCancel) override {
    offered = cards;
    hint = text;
    confirm_ = std::move(onConfirm);
    cancel_ = std::move(onCancel);
    open = true;
  }
  bool IsOpen() const override { return open; }
  void Answer(const std::vector<CardPtr>& picks) {
    open = false;
    // The callback is moved out before it runs. A second answer then does nothing, and a callback
    // that opens the picker again can store a new one without having it wiped afterwards.
    if (auto confirm = std::exchange(confirm_, nullptr)) confirm(picks);
  }
  void Cancel() {
    open = false;
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  Confirm confirm_;
  std::function<void()> cancel_;
};

TEST(CampfireRules, TheUpgradeTableItsRollTheNightsHealAndACostThatStaysAtLeastZero) {
  const auto table = SceneUpgrade::Table();
  // Stops here on a wrong size, because the loop below indexes the first four entries.
  ASSERT_EQ(table.size(), 4u);
  const std::pair<const char*, int> rows[] = {{"攻击力+2", 40}, {"攻击范围+2,攻击力+1", 30}, {"攻击次数+1", 10}, {"费用-1", 20}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table[i].UpgradeTip, rows[i].first);
    EXPECT_EQ(table[i].AppearWeight, rows[i].second);
  }
  // The weights add up to 40, 70, 80 and 100, and a draw belongs to the first entry whose sum lies
  // above it: 39 is still entry 0, while 40 is entry 1. The pairs test both ends of each span.
  const std::pair<int, size_t> draws[] = {{0, 0}, {39, 0}, {40, 1}, {69, 1}, {70, 2}, {79, 2}, {80, 3}, {99, 3}};
  for (const auto& [r, entry] : draws) EXPECT_EQ(SceneUpgrade::Pick(table, r), entry) << "draw " << r;

  struct Night {
    int health, max, after;
  };
  // Half the maximum is rounded down and the sum is capped. Of 25 the night gives 12, so 10
  // becomes 22 while 20 would reach 32 and stops at 25; of 3 it gives 1, so 1 becomes 2.
  for (const Night& n : {Night{10, 25, 22}, Night{20, 25, 25}, Night{0, 25, 12}, Night{25, 25, 25}, Night{1, 3, 2}})
    EXPECT_EQ(SleepPanel::HealedHealth(n.health, n.max), n.after) << n.health << " of " << n.max;

  // One less, but never below 0; a cost that is already negative comes out as 0 as well.
  const std::pair<int, int> costs[] = {{3, 2}, {1, 0}, {0, 0}, {-2, 0}};
  for (const auto& [before, after] : costs) EXPECT_EQ(SceneUpgrade::LoweredSunCost(before), after) << before;
  EXPECT_EQ(SleepPanel::BedtimeLines().size(), 21u);
}

class Campfire : public testsupport::EngineTest {
 protected:
  // The asset root is set before Start() so that the scene loads the authored content. The saved
  // run is cleared first too, so each test starts with a new run and its starting deck.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    SaveManager::ClearCurrent();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, kFrame); }));
  }
  // Clears the save and the scene data while the engine still stands, so that no run carries over
  // into the next test.
  void TearDown() override {
    SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  static RogueManager& Run() { return *RogueManager::Instance(); }
  static SceneType Current() { return SceneSwitcher::Instance()->CurrentSceneType; }
  // Goes to the campfire and gives the scene change four seconds to finish. The result is null
  // when another scene is current, so callers must check it.
  SceneUpgrade* Enter() {
    SceneSwitcher::Instance()->Switch(SceneType::Fire);
    StepSeconds(4.0f, kFrame);
    return dynamic_cast<SceneUpgrade*>(SceneSwitcher::Instance()->currentScene.Get());
  }
};

// All four rounds share one run, so the deck keeps the earlier upgrades. The first three rounds
// each mark a creature as fire-upgraded, and such cards are not offered again, so the deck needs a
// fourth creature for the last round.
TEST_F(Campfire, EachUpgradeLandsOnTheChosenDeckCardAndTheVisitEnds) {
  for (size_t entry = 0; entry < 4; ++entry) {
    SCOPED_TRACE(entry);
    SceneUpgrade* fire = Enter();
    ASSERT_TRUE(fire && fire->tipText && fire->displayer && fire->slot && fire->confirmButton);
    EXPECT_EQ(fire->tipText->text, fire->selectedUpgradeContent.UpgradeTip) << "the tip shown is the rolled upgrade";
    // Replaces the random roll once the tip has been checked, so each entry is tested exactly
    // once.
    fire->selectedUpgradeContent = SceneUpgrade::Table()[entry];
    fire->StartUpgrade();
    StepSeconds(1.0f, kFrame);
    ASSERT_FALSE(fire->displayer->drivers.empty());
    for (auto& shown : fire->displayer->drivers) {
      EXPECT_EQ(shown->card->cardData->CardClass, Game::Cards::CardClass::Creature);
      EXPECT_FALSE(shown->card->cardData->IsFireUpgraded);
    }
    engine::ui::PointerEventData click;
    fire->displayer->drivers.front()->OnPointerClick(click);
    StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(fire->slot->GetCurrentCard());
    auto record = fire->slot->GetCurrentCard()->card->cardData;
    // Copied as plain numbers, because the upgrade changes this same record.
    const int costBefore = record->SunCost;
    const int damageBefore = record->AttackDamage(), rangeBefore = record->AttackRange();
    const int multiplierBefore = record->AttackMultiplier();
    fire->confirmButton->OnClick.Invoke();
    // The second click must have no effect: for entry 0 the damage has to rise by 2, not by 4.
    fire->confirmButton->OnClick.Invoke();
    StepSeconds(5.0f, kFrame);
    EXPECT_EQ(Current(), SceneType::OverWorld);
    const auto& deck = Run().GetPlayerCardInventory()->CardList;
    // Compares pointers, not values. An upgrade applied to a copy of the card would pass the
    // number checks below and be lost to the run.
    ASSERT_NE(std::find(deck.begin(), deck.end(), record), deck.end()) << "the deck's own record changed";
    // The card gains what the tip promised: damage, range, attacks.
    const int promised[4][3] = {{2, 0, 0}, {1, 2, 0}, {0, 0, 1}, {0, 0, 0}};
    EXPECT_EQ(record->AttackDamage() - damageBefore, promised[entry][0]) << SceneUpgrade::Table()[entry].UpgradeTip;
    EXPECT_EQ(record->AttackRange() - rangeBefore, promised[entry][1]) << SceneUpgrade::Table()[entry].UpgradeTip;
    EXPECT_EQ(record->AttackMultiplier() - multiplierBefore, promised[entry][2])
        << SceneUpgrade::Table()[entry].UpgradeTip;
    if (entry == 3) {
      // Goes through the rule instead of subtracting 1, since a card that costs 0 stays at 0.
      EXPECT_EQ(record->SunCost, SceneUpgrade::LoweredSunCost(costBefore));
    } else {
      EXPECT_TRUE(record->IsFireUpgraded);
      EXPECT_EQ(record->SunCost, costBefore);
    }
  }
}

TEST_F(Campfire, SleepHealsHalfTheMaximumAtMostToTheMaximumAndLeadsOnToTheMap) {
  // Half the maximum is added to each: 0.4 + 0.5 stays below the full health, while 0.8 + 0.5
  // passes it. With a maximum of 25 that is 10 to 22, and 20 to 25.
  for (const auto& [fraction, expectCapped] : {std::pair{0.4f, false}, std::pair{0.8f, true}}) {
    SceneUpgrade* fire = Enter();
    ASSERT_TRUE(fire && fire->sleepPanel);
    // A reference, so that Health() further down reads the healed value and not a copy from before
    // the night.
    auto& data = Run().GetPlayer()->data;
    const int max = data.MaxHealth();
    const int health = static_cast<int>(max * fraction);
    data.SetHealth(health);
    fire->StartSleep();
    StepSeconds(1.2f, kFrame);
    // 1.2 seconds in, the fade to black is over but the night is not; the later checks wait for
    // its end.
    EXPECT_GT(fire->sleepPanel->canvasGroup->alpha(), 0.9f) << "the screen is black";
    EXPECT_FALSE(fire->sleepPanel->text->text().empty() && fire->sleepPanel->spokeList.empty());
    StepSeconds(6.0f, kFrame);
    EXPECT_EQ(data.Health(), expectCapped ? max : SleepPanel::HealedHealth(health, max));
    EXPECT_EQ(Current(), SceneType::OverWorld);
  }
}

TEST_F(Campfire, ACancelledRemovalKeepsTheVisitAndAConfirmedOneRemovesOneCardForFree) {
  Picker picker;
  // Registers the picker for the length of this test. It is declared after `picker`, so it is
  // destroyed first and the service never points to a dead object.
  Quillmoor::ScopedService<battle::ICardPicker> using_picker(&picker);
  SceneUpgrade* fire = Enter();
  ASSERT_TRUE(fire && fire->canvasGroup);
  auto& deck = Run().GetPlayerCardInventory()->CardList;
  const size_t size = deck.size();
  const int money = Run().GetMoney();
  fire->StartDelete();
  Step();
  ASSERT_TRUE(picker.open);
  EXPECT_EQ(picker.hint, "请选择一张要删除的卡牌");
  // Backing out must cost nothing: the deck, the scene and the panel are as before, and the second
  // StartDelete() below shows that the visit can still be used.
  picker.Cancel();
  StepSeconds(1.0f, kFrame);
  EXPECT_EQ(deck.size(), size);
  EXPECT_EQ(Current(), SceneType::Fire);
  EXPECT_TRUE(fire->canvasGroup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(fire->canvasGroup->alpha(), 1.0f) << "the panel is back";

  fire->StartDelete();
  Step();
  ASSERT_TRUE(picker.open);
  // One of the cards really offered, so that its cardData is the deck's own record, which is
  // looked for by pointer afterwards.
  auto victim = picker.offered.back();
  picker.Answer({victim});
  StepSeconds(3.0f, kFrame);
  EXPECT_EQ(deck.size(), size - 1);
  EXPECT_EQ(std::find(deck.begin(), deck.end(), victim->cardData), deck.end());
  EXPECT_EQ(Run().GetMoney(), money) << "free at the campfire";
  EXPECT_EQ(Current(), SceneType::OverWorld);
}

TEST_F(Campfire, ADeckWithoutCreaturesGreysTheUpgradeAndAnEmptyDeckTheRemoval) {
  auto& deck = *Run().GetPlayerCardInventory();
  std::vector<std::shared_ptr<Game::Cards::CardData>> creatures, all(deck.CardList.begin(), deck.CardList.end());
  // Collected first and removed in one call afterwards, because taking cards out during the loop
  // would break the iteration over CardList.
  for (const auto& record : deck.CardList)
    if (record->CardClass == Game::Cards::CardClass::Creature) creatures.push_back(record);
  deck.RemoveCardsByReference(creatures);
  SceneUpgrade* fire = Enter();
  ASSERT_TRUE(fire && fire->UpgradeButton && fire->DeleteButton);
  EXPECT_FALSE(fire->UpgradeButton->interactable());
  // Makes no assumption about the starting deck: if cards other than creatures are left, removal
  // must be possible, and if none are, its button must be grey.
  EXPECT_EQ(deck.CardList.empty(), !fire->DeleteButton->interactable());
  // Leaves and enters again, so that the buttons are judged afresh for the deck emptied in
  // between.
  fire->Exit();
  StepSeconds(4.0f, kFrame);

  // Passes a copy of the list, so that the call does not read from the very list it is emptying.
  deck.RemoveCardsByReference(std::vector<std::shared_ptr<Game::Cards::CardData>>(deck.CardList.begin(), deck.CardList.end()));
  fire = Enter();
  ASSERT_TRUE(fire);
  EXPECT_FALSE(fire->UpgradeButton->interactable());
  EXPECT_FALSE(fire->DeleteButton->interactable());
}

}  // namespace
