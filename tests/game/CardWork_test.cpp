// The scenes that work on one card of the deck, in the game scene over the
// authored content: the picker's pages and gaps, the copy (a new record that
// goes its own way), the merge (slot B never offers slot A's own card, a reset
// starts again from the deck, the merged card replaces both), and the way back
// of each when nothing can be picked.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/MergeSO.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/copy/SceneCopy.h"
#include "run/scenes/lake/SceneFire.h"
#include "run/scenes/lake/UpgradeOptionUI.h"
#include "cards/CardSkillManager.h"
#include "cards/config/CardSkillSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/scenes/merge/SceneMerge.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "usages/merge/FormulaManager.h"

namespace {

using Game::Cards::CardType;
using Game::Rogue::RogueManager;
using Game::Scene::CardDisplayer;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
using Game::UI::CardForDisplay;
constexpr float kFrame = 1.0f / 30.0f;

// Each test lays down its own deck and then opens the scene that works on it. The cards are picked
// through their click handlers, while Confirm, Leave and ResetChoice are called directly on the
// scene.
class CardWork : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, kFrame); }));
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  // Looked up anew on each call, so a test does not keep hold of an old inventory.
  static Game::Scene::Battle::CardInventory& Deck() { return *RogueManager::Instance()->GetPlayerCardInventory(); }
  // Init replaces the whole deck with new records, one per type. Call it before Open, since the
  // scene fills its picker from the deck as it is entered.
  static void SetDeck(const std::vector<CardType>& types) {
    std::vector<std::shared_ptr<Game::Cards::CardData>> records;
    for (CardType type : types) records.push_back(Game::Cards::CardFactory::CreateCardData(type));
    Deck().Init(records);
  }
  // Returns null if the scene reached is not the requested class, so callers assert it before use.
  template <class Scene>
  Scene* Open(SceneType type) {
    SceneSwitcher::Instance()->Switch(type);
    StepSeconds(4.0f, kFrame);
    return dynamic_cast<Scene*>(SceneSwitcher::Instance()->currentScene.Get());
  }
  static void Click(CardForDisplay& card) {
    engine::ui::PointerEventData click;
    card.OnPointerClick(click);
  }
  // Finds the view of one card by its identity, because several cards can share a type. The result
  // is null for a card on another page or already in a slot, and the tests dereference it
  // directly, so the card has to be on the page now shown.
  static CardForDisplay* Shown(CardDisplayer& picker, const std::shared_ptr<Game::Cards::Card>& card) {
    for (auto& shown : picker.drivers)
      if (shown && shown->card == card) return shown.Get();
    return nullptr;
  }
  // Depends on the deck at the moment of the call. With no creature in it the answer is Sunflower,
  // so ask before a test empties the deck.
  static CardType SomeCreature() {
    for (const auto& record : Deck().CardList)
      if (record && record->CardClass == Game::Cards::CardClass::Creature) return record->CardType;
    return CardType::Sunflower;
  }
  // As a member it starts to listen when the fixture is built, before SetUp, so a tip from any
  // point of the test can be found.
  testsupport::LogCapture log;
};

TEST_F(CardWork, ThePickerFillsItsPagesAndTakenCardsLeaveTheirPlaceUntilReturned) {
  // Eight cards of one type mean that the checks below can tell them apart by identity alone.
  SetDeck(std::vector<CardType>(8, SomeCreature()));
  auto* copy = Open<Game::Scene::SceneCopy>(SceneType::CardCopy);
  ASSERT_TRUE(copy && copy->displayer && copy->slot);
  CardDisplayer& picker = *copy->displayer;
  // Pages count from 0 and hold eight cards, so the eighth card still fits on page 0 and there is
  // nothing to turn to.
  EXPECT_EQ(picker.MaxPage(), 0) << "8 cards fill page 0 exactly";
  EXPECT_EQ(picker.drivers.size(), 8u);
  picker.ShowNextPage();
  EXPECT_EQ(picker.currentPage, 0);
  EXPECT_TRUE(log.Contains("UserTip:?????"));

  // Adding to the deck does not reach the open picker by itself; Display hands it the new list.
  // The ninth card then stands alone on page 1.
  Deck().AddCard(Game::Cards::CardFactory::CreateCardData(SomeCreature()));
  picker.Display(Deck().GetCard(), Game::Scene::SceneCopy::PickTip, false);
  EXPECT_EQ(picker.MaxPage(), 1);
  picker.ShowNextPage();
  ASSERT_EQ(picker.currentPage, 1);
  ASSERT_EQ(picker.drivers.size(), 1u);
  const glm::vec3 start = picker.StartPosition ? picker.StartPosition->transform().localPosition() : glm::vec3(0.0f);
  const glm::vec3 lone = picker.drivers[0]->transform().localPosition();
  // The columns are centred on the start position as a full row, so the first one lies half the
  // row's width to the left: with four per row that would be one and a half spaces. A lone card
  // keeps that column and is not moved to the middle.
  EXPECT_FLOAT_EQ(lone.x, start.x - picker.Space.x * (picker.CountPerRow - 1) * 0.5f) << "first column";
  EXPECT_FLOAT_EQ(lone.z, start.z) << "one row: centred";
  picker.ShowPrePage();
  ASSERT_EQ(picker.currentPage, 0);

  // Picking one card and then another sends the first back to its own place.
  const auto cards = picker.cards;
  // The list was copied beforehand because the picker empties the entry of a picked card, and the
  // copy still knows which card stood where.
  Click(*Shown(picker, cards[2]));
  StepSeconds(0.5f, kFrame);
  EXPECT_FALSE(picker.cards[2]) << "its place stays empty";
  // The deck has nine cards, yet page 0 now shows seven: the card from page 1 does not move up to
  // fill the gap.
  EXPECT_EQ(picker.drivers.size(), 7u);
  ASSERT_TRUE(copy->slot->GetCurrentCard());
  EXPECT_EQ(copy->slot->GetCurrentCard()->card, cards[2]);
  Click(*Shown(picker, cards[5]));
  StepSeconds(0.6f, kFrame);
  EXPECT_EQ(picker.cards[2], cards[2]) << "returned to the same place";
  EXPECT_FALSE(picker.cards[5]);
  EXPECT_EQ(copy->slot->GetCurrentCard()->card, cards[5]);

  // With input disabled clicks take nothing; the page buttons still work.
  picker.Display(Deck().GetCard(), "", true);
  Click(*picker.drivers[0]);
  // The new Display filled the list from the deck again, so the card that lay in the slot has its
  // place back too, and the click has taken none.
  EXPECT_TRUE(std::all_of(picker.cards.begin(), picker.cards.end(), [](const auto& c) { return c != nullptr; }));
  picker.ShowNextPage();
  EXPECT_EQ(picker.currentPage, 1);
}

TEST_F(CardWork, ACopyCarriesTheRecordAsItIsAndGoesItsOwnWay) {
  SetDeck({SomeCreature(), SomeCreature()});
  auto source = Deck().CardList[1];
  // The flag serves as a marker: set before the copy, it shows whether the record's state comes
  // along and not just its type.
  source->IsLakeSkilled = true;
  auto* copy = Open<Game::Scene::SceneCopy>(SceneType::CardCopy);
  ASSERT_TRUE(copy && copy->displayer);
  EXPECT_FALSE(copy->leaveButton && copy->leaveButton->activeSelf()) << "a card can be picked";
  // With an empty slot Confirm answers with a tip and leaves the deck at two cards.
  copy->Confirm();
  EXPECT_TRUE(log.Contains("UserTip:请选择卡牌"));
  EXPECT_EQ(Deck().CardList.size(), 2u);

  Click(*Shown(*copy->displayer, copy->displayer->cards[1]));
  StepSeconds(0.5f, kFrame);
  copy->Confirm();
  copy->Confirm();
  ASSERT_EQ(Deck().CardList.size(), 3u) << "one copy however often it is confirmed";
  auto clone = Deck().CardList.back();
  EXPECT_NE(clone, source);
  EXPECT_EQ(clone->CardType, source->CardType);
  EXPECT_TRUE(clone->IsLakeSkilled);
  // Changing the source afterwards would show through if both entries shared one record.
  source->IsLakeSkilled = false;
  EXPECT_TRUE(clone->IsLakeSkilled) << "independent of the source afterwards";
  StepSeconds(5.0f, kFrame);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
}

struct FormulaPick {
  CardType a, b, output;
};

// An unlocked formula of two creature types (the same or different, as asked) whose output has a card.
std::optional<FormulaPick> FindFormula(bool sameType) {
  auto* formulas = RogueManager::Instance()->GetPlayer()->FormulaManager();
  for (const auto& [type, list] : formulas->mergeRegister)
    for (const auto& formula : list) {
      // The last test drops pairs of the wrong kind. Asked for different types, a pair of X and X
      // gives true against false and is skipped, while X and Y gives false against false and
      // stays.
      if (!formula || formula->IsLocked || (formula->cardA == formula->cardB) != sameType) continue;
      auto a = Game::Cards::CardFactory::GetCardConfig(formula->cardA);
      auto b = Game::Cards::CardFactory::GetCardConfig(formula->cardB);
      // All three types need a card config, since the test builds its deck from the inputs and
      // expects the output as a card.
      if (!a || !b || !Game::Cards::CardFactory::GetCardConfig(formula->cardOutput)) continue;
      if (a->CardClass != Game::Cards::CardClass::Creature) continue;
      return FormulaPick{formula->cardA, formula->cardB, formula->cardOutput};
    }
  return std::nullopt;
}

TEST_F(CardWork, AMergeOffersOnlyPartnersOfSlotAAndReplacesBothByTheMergedCard) {
  auto pick = FindFormula(false);
  ASSERT_TRUE(pick) << "the authored formulas merge two creature types";
  // One card of each input type is the smallest deck that can merge, so every later choice has one
  // right answer.
  SetDeck({pick->a, pick->b});
  auto* merge = Open<Game::Scene::SceneMerge>(SceneType::Merge);
  ASSERT_TRUE(merge && merge->displayer && merge->slotA && merge->slotB);
  EXPECT_FALSE(merge->leaveButton->activeSelf());
  CardDisplayer& picker = *merge->displayer;
  merge->Confirm();
  EXPECT_TRUE(log.Contains("UserTip:Please select two cards to merge."));

  const auto first = picker.cards;
  // The formula gives types and not cards, so the card for slot A is searched by type in the
  // picker's list.
  auto cardA = std::find_if(first.begin(), first.end(), [&](const auto& c) { return c && c->cardData->CardType == pick->a; });
  ASSERT_NE(cardA, first.end());
  Click(*Shown(picker, *cardA));
  StepSeconds(0.5f, kFrame);
  EXPECT_EQ(merge->CurrentSelectedSlot.Get(), merge->slotB.Get());
  // The records are compared and not the types, because a second card of the same type may be a
  // proper partner where a formula allows it.
  for (const auto& offered : picker.cards)
    ASSERT_TRUE(offered && offered->cardData != (*cardA)->cardData) << "never slot A's own card";
  ASSERT_FALSE(picker.cards.empty());

  // A right-click reset drops the held cards and offers the deck's creatures again.
  merge->ResetChoice();
  StepSeconds(0.5f, kFrame);
  EXPECT_FALSE(merge->slotA->GetCurrentCard());
  EXPECT_EQ(merge->CurrentSelectedSlot.Get(), merge->slotA.Get());
  EXPECT_EQ(picker.cards.size(), first.size());
  EXPECT_TRUE(std::all_of(picker.cards.begin(), picker.cards.end(), [](const auto& c) { return c != nullptr; }));

  // Searched again in the current list, because cardA points into the copy made before the reset.
  Click(*Shown(picker, *std::find_if(picker.cards.begin(), picker.cards.end(),
                                       [&](const auto& c) { return c->cardData->CardType == pick->a; })));
  StepSeconds(0.5f, kFrame);
  // Slot A holds one of the two cards, so the first card shown is its single partner.
  Click(*picker.drivers.front());
  StepSeconds(0.5f, kFrame);
  int merged = 0;
  auto listener = Quillmoor::Event::EventMgr::Listener<Game::Events::GameEvent::GameEventMessage::OnCardMerged>(
      [&](Game::Events::GameEvent::GameEventMessage::OnCardMerged* message) {
        ++merged;
        EXPECT_FALSE(message->isInBattle);
      });
  // The listener is kept in a variable so that the same object can be removed again. It writes to
  // a local counter and must not stay registered after the test.
  Quillmoor::Event::EventMgr::AddListener<Game::Events::GameEvent::GameEventMessage::OnCardMerged>(listener);
  // The second Confirm follows without a step between. The single event and the single card left,
  // two taken out and one put in, show that it did nothing.
  merge->Confirm();
  merge->Confirm();
  Quillmoor::Event::EventMgr::RemoveListener<Game::Events::GameEvent::GameEventMessage::OnCardMerged>(listener);
  EXPECT_EQ(merged, 1);
  ASSERT_EQ(Deck().CardList.size(), 1u);
  EXPECT_EQ(Deck().CardList[0]->CardType, pick->output);
  StepSeconds(2.0f, kFrame);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
}

TEST_F(CardWork, WhenNothingCanBePickedTheCopyAndTheMergeLeadBackToTheMap) {
  // Taken before the loop, because the first round empties the deck and nothing could be read from
  // it afterwards.
  const CardType creature = SomeCreature();
  for (SceneType type : {SceneType::CardCopy, SceneType::Merge}) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    // An empty deck has nothing to copy; a single card has nothing to merge with.
    SetDeck(type == SceneType::Merge ? std::vector<CardType>{creature} : std::vector<CardType>{});
    SceneSwitcher::Instance()->Switch(type);
    StepSeconds(4.0f, kFrame);
    ASSERT_EQ(SceneSwitcher::Instance()->CurrentSceneType, type);
    engine::GameObject* leave = nullptr;
    // The two scenes have their own leave button and Leave method, so the cast decides which one
    // is used. The button has to be visible before Leave is called.
    if (auto* copy = dynamic_cast<Game::Scene::SceneCopy*>(SceneSwitcher::Instance()->currentScene.Get())) {
      leave = copy->leaveButton.Get();
      ASSERT_TRUE(leave && leave->activeSelf());
      copy->Leave();
    } else if (auto* merge = dynamic_cast<Game::Scene::SceneMerge*>(SceneSwitcher::Instance()->currentScene.Get())) {
      leave = merge->leaveButton.Get();
      ASSERT_TRUE(leave && leave->activeSelf());
      merge->Leave();
    }
    StepSeconds(4.0f, kFrame);
    EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  }
}

TEST_F(CardWork, ALakeGivesOneOfThreeDifferentSkillsToACardThatHasNotBeenToALake) {
  const CardType creature = SomeCreature();
  SetDeck({creature, creature});
  // Marking the first record leaves one card for the picker, and at the end its place in the deck
  // tells the two apart.
  Deck().CardList[0]->IsLakeSkilled = true;
  auto* lake = Open<Game::Scene::SceneFire>(SceneType::Lake);
  ASSERT_TRUE(lake && lake->displayer && lake->slot && lake->optionUI);
  ASSERT_EQ(lake->soList.size(), 3u);
  // Comparing the first with the second and the second with the third would miss an equal first
  // and third, so all three pairs are checked.
  EXPECT_NE(lake->soList[0]->name, lake->soList[1]->name);
  EXPECT_NE(lake->soList[1]->name, lake->soList[2]->name);
  EXPECT_NE(lake->soList[0]->name, lake->soList[2]->name);
  ASSERT_EQ(lake->displayer->cards.size(), 1u) << "only the card that has not been to a lake";
  EXPECT_FALSE(lake->leaveButton->activeSelf());

  lake->Confirm();
  EXPECT_TRUE(log.Contains("UserTip:请选择卡牌"));
  auto chosen = lake->displayer->cards[0];
  Click(*Shown(*lake->displayer, chosen));
  StepSeconds(0.5f, kFrame);
  lake->Confirm();
  ASSERT_TRUE(lake->optionUI->panel->activeSelf());
  const auto options = lake->optionUI->elementParent->transform().children();
  ASSERT_EQ(options.size(), 3u) << "one option per offered skill, in order";
  // The options are matched to the offered skills by index, and the order is what makes the choice
  // below mean the right skill.
  for (size_t i = 0; i < options.size(); ++i) {
    auto* element = options[i]->gameObject()->GetComponent<Game::Scene::UpgradeOptionElement>();
    ASSERT_TRUE(element && element->text);
    EXPECT_EQ(element->text->text(), Game::Scene::UpgradeOptionUI::OptionText(*lake->soList[i]));
    EXPECT_TRUE(lake->soList[i]->IsMergeable) << "passed on when the card is merged";
  }

  // A skill the card has already only closes the panel.
  chosen->SkillManager()->AddCardSkill(*lake->soList[0]);
  // The first skill was just given to the card, so choosing it again must not use up the visit.
  // IsOver stays false and the card stays in the slot, which is why Confirm can open the panel
  // again.
  options[0]->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(lake->optionUI->panel->activeSelf());
  EXPECT_FALSE(lake->IsOver);
  lake->Confirm();
  StepFrames(2);
  // The children are read again, because the earlier list belongs to the first opening of the
  // panel. The two frames before give the options time to be rebuilt.
  lake->optionUI->elementParent->transform().children()[1]->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(lake->IsOver);
  EXPECT_FALSE(chosen->cardData->IsLakeSkilled) << "the skill comes after the ceremony";
  // The choice ends the visit at once, but the skill and the lake mark arrive later. The wait is
  // split so that they can be checked before the scene leaves for the map.
  StepSeconds(7.5f, kFrame);
  EXPECT_TRUE(chosen->SkillManager()->IsContainsSkill(*lake->soList[1]));
  // The second record is the one that was not marked at the start, so the mark must have reached
  // the deck and not just the card on the table.
  EXPECT_TRUE(Deck().CardList[1]->IsLakeSkilled) << "the deck's own record";
  StepSeconds(8.0f, kFrame);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);

  // Every creature has been to a lake now: an empty picker and the way back.
  auto* again = Open<Game::Scene::SceneFire>(SceneType::Lake);
  ASSERT_TRUE(again && again->displayer);
  // Both records carry the mark now, one from the setup and one from the visit, so the filter
  // leaves nothing to pick.
  EXPECT_TRUE(again->displayer->cards.empty());
  ASSERT_TRUE(again->leaveButton->activeSelf());
  again->Leave();
  StepSeconds(4.0f, kFrame);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
}

}  // namespace
