/*
 * Drives the event requests that span several frames: the event window closes, a card picker opens
 * a frame later, and the confirmed pick changes the deck records. A scripted picker and drawing
 * panel store the callbacks they are given, so the test decides when the player confirms or
 * cancels. Requests start through Lua and advance as frames are stepped, which makes the number of
 * steps between call and check part of what is tested. One request runs at a time, and ending it
 * must release the turn and give input back.
 */
#include "events/gameevent/EventRequests.h"

#include <gtest/gtest.h>

#include "battle/IBattleRun.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "events/EventsTestSupport.h"
#include "engine/Random.h"
#include "events/gameevent/IEventCardPicker.h"
#include "events/gameevent/IEventDrawingPanel.h"
#include "engine/render/Texture.h"
#include "run/RogueManager.h"
#include "skills/TAG_Exhaust.h"
#include "skills/TAG_Loyalty.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

using Game::GameEvent::EventRequests;
using Game::GameEvent::IEventCardPicker;
using CardList = std::vector<IEventCardPicker::CardPtr>;
using SortType = IEventCardPicker::SortType;

// A picker whose picks the test makes.
class ScriptedPicker : public IEventCardPicker {
 public:
  // What one call to the picker carried. The cards and the hint are kept as copies because the
  // test reads them after the call has returned. The cancel callback is not kept.
  struct Opening {
    CardList cards;
    Confirm confirm;
    SortType sort;
    int minSelect, maxSelect;
    std::string hint;
    bool allowCancel;
  };
  std::vector<Opening> openings;

  void OpenForSelection(const CardList& cards, Confirm onConfirm, SortType sort, int minSelect, int maxSelect,
                        const std::string& hint, bool allowCancel, std::function<void()>) override {
    openings.push_back({cards, std::move(onConfirm), sort, minSelect, maxSelect, hint, allowCancel});
  }
  // Needs at least one opening. The reference goes stale with the next opening, since appending
  // can move the vector's elements.
  const Opening& Last() const { return openings.back(); }
  // Confirms the last opening with the cards at these places of its list.
  void Pick(std::initializer_list<int> places) {
    // Checks neither minSelect nor maxSelect, so a test can confirm a wrong number of cards on
    // purpose. A place outside the list throws from at().
    CardList picked;
    for (int place : places) picked.push_back(openings.back().cards.at(place));
    // The callback is taken out before it runs. A second Pick on the same opening then fails the
    // assert, and the call stays valid even if confirming opens another picker and the vector
    // grows.
    auto confirm = std::exchange(openings.back().confirm, nullptr);
    ASSERT_TRUE(confirm) << "confirmed twice";
    confirm(picked);
  }
  // Keeps the order of the offer, so an index in this list is the place that Pick() takes.
  std::vector<CardType> Offered() const {
    std::vector<CardType> types;
    for (const auto& card : openings.back().cards) types.push_back(card->cardData->CardType);
    return types;
  }

 private:
  // Being a member, the registration lasts exactly as long as the picker.
  Quillmoor::ScopedService<IEventCardPicker> registered_{this};
};

// Supplies the random plants with gaps in them. Every second entry is null: asked for 6, it gives
// Repeaters at places 0, 2 and 4 and null at 1, 3 and 5.
class DrawnPlants : public Game::Scene::Battle::IBattleRun {
 public:
  std::optional<Game::Scene::Battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess, int count) override {
    asked = count;
    Game::Scene::Battle::CardConfigList list;
    for (int i = 0; i < count; ++i)
      list.push_back(i % 2 ? nullptr : *Game::Cards::ConfigLoader::CardConfigsDic->Find(CardType::Repeater));
    return list;
  }
  void AddMoney(int) override {}
  void DeleteSave() override {}
  void LeadOn(Game::Scene::Battle::BattleType, const Game::Scene::Battle::RewardGroups&) override {}
  int asked = 0;
};

// Adds to the event fixture what a request needs: a run manager, the event window registered as a
// service, a picker and a dealt deck. The manager is created before the script is loaded and the
// event shown.
class RequestTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    engine::World::BeginBatch();
    host = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
    engine::World::EndBatch();
    UseScript("pool");
    ASSERT_TRUE(manager->DebugDisplayEventById("alpha", 0));
    // The tests index this order. Places 0 and 1 are the plants, 2 and 3 are skill cards that can
    // still take Exhaust, and Thunder at 4 is offered by neither the plant requests nor the tag
    // requests.
    run.Deal({CardType::PeaShooter, CardType::Repeater, CardType::BloodForBlood, CardType::Burn, CardType::Thunder});
  }
  // A failed assert returns from Call() alone, so the test body goes on with the failure recorded.
  void Call(const std::string& text) {
    auto result = Lua("EventEffectBridge." + text);
    ASSERT_TRUE(result.ok) << result.error;
  }
  std::vector<CardType> DeckTypes() const {
    std::vector<CardType> types;
    for (const auto& data : run.inventory.CardList) types.push_back(data->CardType);
    return types;
  }
  // Builds a new card from the record. This proves that the skill was stored in the deck record
  // and not merely on the card object the picker showed.
  static bool Has(const std::shared_ptr<Game::Cards::CardData>& data, const std::string& skillClass) {
    auto card = Game::Cards::CardFactory::CreateCard(data);
    return card->SkillManager()->IsContainsSkillClass(skillClass);
  }

  SmallRun run;
  ScriptedPicker picker;
  Quillmoor::ScopedService<Game::GameEvent::IGameEventPanel> window{&panel};
  Game::Rogue::RogueManager* host = nullptr;
};

TEST_F(RequestTest, RemoveThenGainClosesTheWindowWaitsAFrameAndSwapsThePickedCard) {
  Call("RequestSelectCardsAndRemoveThenGainCards(1, 'Sunflower', 2, nil)");
  EXPECT_FALSE(panel.open) << "the window closes first, whatever the option said";
  EXPECT_TRUE(picker.openings.empty()) << "the picker opens one frame later";
  Step();
  ASSERT_EQ(picker.openings.size(), 1u);
  EXPECT_EQ(picker.Last().cards.size(), 5u);
  // Equal limits ask for exactly one card. The nil hint is replaced by a text made from that
  // count.
  EXPECT_EQ(picker.Last().minSelect, 1);
  EXPECT_EQ(picker.Last().maxSelect, 1);
  EXPECT_EQ(picker.Last().sort, SortType::ByType);
  EXPECT_EQ(picker.Last().hint, "Select 1 card(s)");
  EXPECT_FALSE(picker.Last().allowCancel);
  picker.Pick({1});
  // The Repeater at place 1 is gone and both Sunflowers stand at the end: 5 - 1 + 2 = 6 cards.
  EXPECT_EQ(DeckTypes(), (std::vector<CardType>{CardType::PeaShooter, CardType::BloodForBlood, CardType::Burn,
                                                 CardType::Thunder, CardType::Sunflower, CardType::Sunflower}));
  Step();
  EXPECT_FALSE(EventRequests::IsRequestRunning());

  Call("RequestRemoveCardsAndAddCards(9, 'Sunflower', 1, 'mine')");
  // Nine cards are asked of a deck of six, so the number of openings stays at 1.
  StepFrames(3);
  EXPECT_EQ(picker.openings.size(), 1u) << "a deck smaller than the count ends the request";
  Call("RequestRemoveCardsAndAddCards(2, 'Sunflower', 0, 'mine')");
  Step();
  EXPECT_EQ(picker.Last().hint, "mine");
  // The request wants 2 cards and gets 1. It checks the number itself and does not rely on the
  // picker's limits.
  picker.Pick({0});
  EXPECT_EQ(run.inventory.CardList.size(), 6u) << "another number of cards than asked applies nothing";
}

TEST_F(RequestTest, AddingATagOffersOnlySkillCardsWithoutItAndNothingWhenAllHaveIt) {
  Call("RequestEventPickSkillForExhaust()");
  Step();
  ASSERT_EQ(picker.openings.size(), 1u);
  EXPECT_EQ(picker.Offered(), (std::vector<CardType>{CardType::BloodForBlood, CardType::Burn}));
  EXPECT_EQ(picker.Last().hint, "选择 1 张技能牌，添加“消耗”");
  // Place 1 of the offer is Burn, which is place 3 of the deck, hence the other index in the next
  // check.
  picker.Pick({1});
  EXPECT_TRUE(Has(run.inventory.CardList[3], "Game.Cards.Skill.TAG_Exhaust")) << "the deck record gains the skill";

  Call("RequestSelectSkillAddTag('Exhaust', 'again')");
  StepFrames(3);
  // BloodForBlood is the one card left to offer. After this pick both skill cards hold the tag.
  picker.Pick({0});
  Call("RequestSelectSkillAddTag('Exhaust', 'none left')");
  StepFrames(2);
  EXPECT_EQ(picker.openings.size(), 2u) << "every skill card holds the tag: no picker";
}

TEST_F(RequestTest, LosingMaximumHealthForATagHappensOnlyWhenThereIsACardToPick) {
  Call("RequestEventPickSkillForLoyaltyAfterMaxHpLoss(4)");
  Step();
  // The loss is taken in the first frame and the picker opens in the second, so 40 - 4 = 36 can be
  // seen before a card is offered.
  EXPECT_EQ(run.baseMaxHealth, 36);
  EXPECT_TRUE(picker.openings.empty()) << "the inner step closes the window again and waits a frame";
  Step();
  ASSERT_EQ(picker.openings.size(), 1u);
  // Burn was offered for Exhaust in the test above but is not offered for Loyalty, so the filter
  // goes by the tag that is being added.
  EXPECT_EQ(picker.Offered(), std::vector<CardType>{CardType::BloodForBlood});
  EXPECT_EQ(picker.Last().hint, "选择 1 张技能牌，添加“忠诚”并使费用 +1");
  // Read before the pick, because confirming changes this same record.
  const int cost = run.inventory.CardList[2]->SunCost;
  picker.Pick({0});
  EXPECT_TRUE(Has(run.inventory.CardList[2], "Game.Cards.Skill.TAG_Loyalty"));
  EXPECT_EQ(run.inventory.CardList[2]->SunCost, cost + 1);

  // Every skill card is loyal now: no health is taken for a pick that cannot be.
  Call("RequestLoseMaxHpThenSelectSkillAddTag(5, 'Loyalty', '')");
  StepFrames(3);
  EXPECT_EQ(run.baseMaxHealth, 36);
  EXPECT_EQ(picker.openings.size(), 1u);
  // A loss that would take the whole maximum ends before the picker.
  Call("RequestLoseMaxHpThenSelectSkillAddTagAndCost(36, 'Exhaust', -5, '')");
  // Taking 36 from a maximum of 36 would leave nothing, so the loss is refused and the maximum
  // stays as it was.
  StepFrames(3);
  EXPECT_EQ(run.baseMaxHealth, 36);
  EXPECT_EQ(picker.openings.size(), 1u);
  Call("RequestLoseMaxHpThenSelectSkillAddTagAndCost(1, 'Exhaust', -5, '')");
  StepFrames(2);
  picker.Pick({0});
  // The cost was raised by one earlier and is now lowered by 5, so this check relies on the card
  // costing at most 5 at this point.
  EXPECT_EQ(run.inventory.CardList[2]->SunCost, 0) << "the cost never goes below 0";
}

TEST_F(RequestTest, TheFragileTradeSetsHealthToOneAndDoublesTheAttackThroughPower) {
  Call("RequestSelectPlantForFragilePowerTrade('')");
  Step();
  EXPECT_EQ(picker.Offered(), (std::vector<CardType>{CardType::PeaShooter, CardType::Repeater}));
  EXPECT_EQ(picker.Last().hint, "选择 1 张植物：最大生命变为 1，攻击力翻倍");
  // Read before the pick changes the record. It must be above 0, since doubling 0 would prove
  // nothing.
  const int attack = run.inventory.CardList[0]->AttackDamage();
  ASSERT_GT(attack, 0);
  picker.Pick({0});
  const auto& record = run.inventory.CardList[0];
  EXPECT_EQ(record->MaxHealth, 1);
  EXPECT_EQ(record->Health(), 1);
  EXPECT_EQ(record->AttackDamage(), attack * 2);

  // With no attack there is nothing to double. The health still drops to 1, but the Power buff
  // must not be added.
  run.inventory.CardList[1]->ActualDamage = 0;
  Call("RequestSelectPlantForFragilePowerTrade('')");
  StepFrames(3);
  picker.Pick({1});
  EXPECT_EQ(run.inventory.CardList[1]->Health(), 1);
  auto card = Game::Cards::CardFactory::CreateCard(run.inventory.CardList[1]);
  EXPECT_FALSE(card->SkillManager()->IsContainsSkillClass("Game.Cards.Buff.Buff_Power")) << "attack 0: no Power";
  EXPECT_EQ(run.inventory.CardList[1]->MaxHealth, 1);
}

TEST_F(RequestTest, TheHealthBonusLetsAtLeastOnePlantBePickedAndAddsItsSize) {
  Call("RequestSelectPlantsForMaxHealthBonus(0, -3, '')");
  Step();
  // The count 0 is raised to 1. The hint shows the bonus as the script gave it, while the change
  // uses its size, so -3 adds 3.
  EXPECT_EQ(picker.Last().minSelect, 1);
  EXPECT_EQ(picker.Last().maxSelect, 1);
  EXPECT_EQ(picker.Last().hint, "选择至多 1 张植物：最大生命 +-3");
  const int before = run.inventory.CardList[1]->MaxHealth;
  const int health = run.inventory.CardList[1]->Health();
  picker.Pick({1});
  EXPECT_EQ(run.inventory.CardList[1]->MaxHealth, before + 3) << "a negative bonus counts as a raise";
  // Raising the maximum does not heal: current health keeps its value.
  EXPECT_EQ(run.inventory.CardList[1]->Health(), health);

  Call("RequestSelectPlantsForMaxHealthBonus(5, 2, '')");
  StepFrames(3);
  // Five were asked for and the deck holds two plants. Without the cap the limit would be higher
  // than the number of cards on offer.
  EXPECT_EQ(picker.Last().maxSelect, 2) << "capped at the number of plants";
  picker.Pick({0, 1});
  Call("RequestSelectPlantsForMaxHealthBonus(5, 0, '')");
  StepFrames(3);
  EXPECT_EQ(picker.openings.size(), 2u) << "a bonus of 0 ends the request";
}

TEST_F(RequestTest, ChoosingNewPlantsAsksForAsManyAsThereAreCandidates) {
  // Declared before its registration, so the registration is destroyed first and never refers to a
  // dead object.
  DrawnPlants drawn;
  Quillmoor::ScopedService<Game::Scene::Battle::IBattleRun> installed(&drawn);
  Call("RequestSelectRandomPlantsToGain(6, 9, '')");
  Step();
  EXPECT_EQ(drawn.asked, 6);
  // Six draws with three nulls leave three cards. The 9 picks asked for are cut to that number, so
  // the limit and the hint both say 3, and the deck grows from 5 to 8.
  ASSERT_EQ(picker.Last().cards.size(), 3u) << "the missing draws are dropped";
  EXPECT_EQ(picker.Last().minSelect, 3);
  EXPECT_EQ(picker.Last().sort, SortType::ByRarity);
  EXPECT_EQ(picker.Last().hint, "选择 3 张植物牌加入你的牌库");
  picker.Pick({0, 1, 2});
  EXPECT_EQ(run.inventory.CardList.size(), 8u);
}

TEST_F(RequestTest, TransformingReplacesThePickedRecordsInPlaceAndAddsWither) {
  // A fixed seed makes the random replacements the same on every run.
  engine::Random::InitState(3);
  Call("RequestTransformCardsAndGainWither(2, 2, '')");
  Step();
  EXPECT_EQ(picker.Last().minSelect, 2);
  EXPECT_EQ(picker.Last().hint, "选择 2 张牌：它们会变化成另一张符合规则的牌，并获得 2 张枯萎");
  // Holding the old record keeps it alive, so a new record cannot reuse its address and make the
  // comparison below fail by chance.
  auto oldPlant = run.inventory.CardList[0];
  auto oldSkill = run.inventory.CardList[2];
  picker.Pick({0, 2});
  // Two records are replaced at their own places and two Wither cards are appended: 5 + 2 = 7,
  // with the new cards at places 5 and 6.
  ASSERT_EQ(run.inventory.CardList.size(), 7u);
  EXPECT_NE(run.inventory.CardList[0], oldPlant);
  EXPECT_EQ(run.inventory.CardList[0]->CardType, CardType::Repeater) << "a plant becomes another friendly plant";
  EXPECT_NE(run.inventory.CardList[2]->CardType, CardType::BloodForBlood);
  EXPECT_NE(run.inventory.CardList[2]->CardClass, Game::Cards::CardClass::Creature);
  EXPECT_EQ(run.inventory.CardList[5]->CardType, CardType::Wither);
  EXPECT_EQ(run.inventory.CardList[6]->CardType, CardType::Wither);

  // Without a source card there is nothing to transform, and the result is null.
  EXPECT_EQ(EventRequests::GetRandomTransformedConfig(nullptr), nullptr);
}

TEST_F(RequestTest, ASecondRequestWaitsItsTurnAndAGoneRunEndsThemWithoutEffect) {
  Call("RequestSelectPlantForFragilePowerTrade('first')");
  Call("RequestSelectPlantsForMaxHealthBonus(1, 5, 'second')");
  StepFrames(3);
  // Both calls were made in the same frame, yet after three frames one picker is open: the second
  // request waits for the first pick, not for time to pass.
  ASSERT_EQ(picker.openings.size(), 1u);
  EXPECT_EQ(picker.Last().hint, "first");
  picker.Pick({0});
  StepFrames(3);
  ASSERT_EQ(picker.openings.size(), 2u) << "the second request runs once the first has ended";
  EXPECT_EQ(picker.Last().hint, "second");

  // Ends the run while the second picker is still open. From here on, host points to a destroyed
  // component and must not be used.
  engine::DestroyImmediate(host->gameObject());
  const int before = run.inventory.CardList[1]->MaxHealth;
  // The confirm callback outlives the manager, so it must notice that the run is gone before it
  // touches the deck.
  picker.Pick({1});
  EXPECT_EQ(run.inventory.CardList[1]->MaxHealth, before) << "a pick confirmed after the run ended changes nothing";
  EXPECT_FALSE(EventRequests::IsRequestRunning()) << "the run's end releases the turn";
  testsupport::LogCapture log;
  Call("RequestSelectPlantForFragilePowerTrade('')");
  EXPECT_TRUE(log.Contains("needs the run manager"));
  EXPECT_TRUE(MyInput::IsEnabled());
}

// A drawing panel whose drawing the test finishes.
class ScriptedDrawingPanel : public Game::GameEvent::IEventDrawingPanel {
 public:
  int openings = 0;
  int originSet = 0;
  // The two ways a drawing can end. The panel calls neither by itself, so the request stays
  // pending until the test takes one out and runs it.
  std::function<void(std::shared_ptr<engine::Texture>)> confirm;
  std::function<void()> cancel;
  void SetOriginCardImage(std::shared_ptr<engine::Sprite>) override { ++originSet; }
  void OpenForDrawing(std::function<void(std::shared_ptr<engine::Texture>)> onConfirmed,
                      std::function<void()> onCancelled) override {
    ++openings;
    confirm = std::move(onConfirmed);
    cancel = std::move(onCancelled);
  }
};

TEST_F(RequestTest, PaintingStoresTheDrawnArtPaysARewardAndAlwaysGivesInputBack) {
  ScriptedDrawingPanel drawing;
  Quillmoor::ScopedService<Game::GameEvent::IEventDrawingPanel> registered{&drawing};
  // Starting from 0 makes the money at the end equal to the reward, which the description check
  // below relies on.
  run.money = 0;
  Call("RequestPaintCardAndGainRandomMoney(50, 20, nil)");
  EXPECT_FALSE(panel.open);
  Step();
  ASSERT_EQ(picker.openings.size(), 1u);
  EXPECT_EQ(picker.Last().cards.size(), 5u);
  EXPECT_EQ(picker.Last().hint, "选择 1 张卡牌进行重绘");
  EXPECT_EQ(picker.Last().maxSelect, 1);
  // The request holds input under this one handle from the pick onwards. The handle must be gone
  // on every way out, as the checks after the reward and after the cancel show.
  EXPECT_EQ(MyInput::HandleList(), std::vector<std::string>{"PAINT"});
  picker.Pick({1});
  Step();
  ASSERT_EQ(drawing.openings, 1);
  EXPECT_EQ(drawing.originSet, 1) << "the card's present picture is shown beside the board";
  // 64 bytes for 4 x 4 pixels, which is 4 bytes per pixel.
  auto picture = engine::Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200), "drawn");
  // The callback is taken out of the panel before it is called, so the panel keeps no copy that
  // could be run a second time.
  std::exchange(drawing.confirm, nullptr)(picture);
  Step();
  const auto& painted = run.inventory.CardList[1];
  EXPECT_TRUE(painted->HasCustomArt()) << "the drawing is the card's new art, kept with its record";
  EXPECT_FALSE(run.inventory.CardList[0]->HasCustomArt());
  // The script passed 50 before 20, so the bounds are put in order before the amount is drawn.
  EXPECT_GE(run.money, 20);
  EXPECT_LE(run.money, 50) << "the reward lies between the two amounts, either order";
  ASSERT_EQ(panel.simple.size(), 1u);
  EXPECT_EQ(panel.simple[0].title, "绘画完成");
  EXPECT_EQ(panel.simple[0].sprite, "Image/Imitator");
  EXPECT_EQ(panel.simple[0].button, "继续");
  EXPECT_EQ(panel.simple[0].description, EventRequests::BuildPaintRewardDescription(run.money));
  EXPECT_TRUE(MyInput::IsEnabled());

  // Cancelled: nothing is saved, the failure is told, the handle goes back.
  Call("RequestPaintCardAndGainRandomMoney(10, 10, 'paint me')");
  Step();
  EXPECT_EQ(picker.Last().hint, "paint me");
  picker.Pick({0});
  Step();
  std::exchange(drawing.cancel, nullptr)();
  Step();
  // Card 0 was the one picked this time, and cancelling leaves it without custom art.
  EXPECT_FALSE(run.inventory.CardList[0]->HasCustomArt());
  ASSERT_EQ(panel.simple.size(), 2u);
  EXPECT_EQ(panel.simple[1].title, "绘画中断");
  EXPECT_EQ(panel.simple[1].description, "本次绘画未能保存，但输入状态已经恢复，你可以继续后续流程。");
  EXPECT_TRUE(MyInput::IsEnabled());
  EXPECT_FALSE(EventRequests::IsRequestRunning());
}

TEST_F(RequestTest, PaintingWithoutItsPanelEndsAtOnceAndTheRewardTextFollowsItsSize) {
  Call("RequestPaintCardAndGainRandomMoney(20, 50, '')");
  // The panel is looked for before a card is offered, so the player is not asked to pick a card
  // that cannot be painted.
  StepFrames(3);
  EXPECT_TRUE(picker.openings.empty()) << "no drawing panel: no pick";
  EXPECT_TRUE(MyInput::IsEnabled());

  struct Row {
    int reward;
    const char* opening;
  };
  // The text changes at 90, 60 and 30. The rows test both sides of each step, such as 90 against
  // 89, and also the reward 0.
  const Row rows[] = {{90, "围观的人当场看呆了"}, {89, "委托人原本只想要"}, {60, "委托人原本只想要"},
                      {59, "这幅画乍一看有点抽象"}, {30, "这幅画乍一看有点抽象"}, {29, "委托人盯着这幅画看了很久"},
                      {0, "委托人盯着这幅画看了很久"}};
  for (const Row& row : rows) {
    const std::string text = EventRequests::BuildPaintRewardDescription(row.reward);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // opening words. The next check finds the exact amount inside its colour markup.
    EXPECT_EQ(text.rfind(row.opening, 0), 0u) << row.reward;
    EXPECT_NE(text.find("<color=#FFD700>" + std::to_string(row.reward) + "</color>"), std::string::npos);
  }
}

}  // namespace
}  // namespace eventtests
