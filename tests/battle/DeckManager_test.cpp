/*
 * Checks how cards move between draw pile, hand and discard pile during a battle: the opening
 * deal, draws, reshuffles, the discard as the action phase starts and the draw at the turn's end.
 * Some tests load the draw pile from an inventory, others push cards into the piles directly.
 * Draws can span frames, so they are started as routines and stepped to their end. The tests that
 * raise turn events call `Init` on the deck first. Flights are recorded only after `UsePanel`;
 * without it a reshuffle has no flight to wait for.
 */
#include "battle/DeckManager.h"

#include <algorithm>

#include "battle/BattleTestSupport.h"
#include "battle/CardInventory.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/camera/CameraGroup.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

// Counts draw messages, so that tests can tell a card dealt to the hand from one that overflowed,
// which sends none.
class DeckTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    EventMgr::AddListener<Msg::OnDrawCard>([this](Msg::OnDrawCard*) { ++drawMessages; });
    BuildDeck();
  }

  // A run deck of `count` records of each type, in that order.
  void FillInventory(const std::vector<std::pair<CardType, int>>& contents) {
    std::vector<std::shared_ptr<Game::Cards::CardData>> records;
    for (auto [type, count] : contents)
      for (int i = 0; i < count; ++i) records.push_back(Game::Cards::CardFactory::CreateCardData(type));
    inventory.Init(records);
  }
  void StartBattle() {
    // Loading can take frames, so it is stepped to its end before `Init`. The inventory has to be
    // filled by then, since the battle's cards are cloned from it here.
    ASSERT_TRUE(StepUntilDone(Run(deck->PutCardAsync(&inventory))));
    deck->Init();
  }
  std::vector<CardType> HandTypes() const {
    std::vector<CardType> types;
    for (CardDriver* driver : hand->GetCardDrivers()) types.push_back(driver->GetCard()->cardData->CardType);
    return types;
  }
  void FillDiscard(int count) {
    for (auto& card : MakeMany(CardType::PeaShooter, count)) deck->discardPile->PushCardFromBottom(card);
  }

  battle::CardInventory inventory;
  int drawMessages = 0;
};

TEST_F(DeckTest, OpeningHandDealsInherentCardsCreaturesFirstThenTwoMoreCreatures) {
  // The inherent cards are the two Repeaters and the RotPlant, 3 of 15. The deal then adds two
  // PeaShooters but no BloodForBlood, though six are in the pile: 3 + 2 = 5 in hand and 10 left.
  FillInventory({{CardType::PeaShooter, 6}, {CardType::BloodForBlood, 6}, {CardType::Repeater, 2}, {CardType::RotPlant, 1}});
  StartBattle();
  ASSERT_EQ(deck->drawPile->CardsCount(), 15);
  EXPECT_EQ(deck->CountInherentCardsInDrawPile(), 3);

  deck->DrawInitialCard();
  ASSERT_TRUE(StepUntilSequenceIdle());
  EXPECT_EQ(HandTypes(), (std::vector<CardType>{CardType::Repeater, CardType::Repeater, CardType::RotPlant,
                                                CardType::PeaShooter, CardType::PeaShooter}));
  EXPECT_EQ(deck->drawPile->CardsCount(), 10);
  EXPECT_EQ(drawMessages, 5);
}

TEST_F(DeckTest, ANegativeOpeningCountDealsOnlyTheInherentCards) {
  FillInventory({{CardType::PeaShooter, 6}, {CardType::BloodForBlood, 6}, {CardType::Repeater, 2}, {CardType::RotPlant, 1}});
  // The count covers the cards dealt on top of the inherent ones. Below zero it adds none, so 15 -
  // 3 = 12 stay in the pile.
  deck->InitDrawCount = -1;
  StartBattle();
  deck->DrawInitialCard();
  ASSERT_TRUE(StepUntilSequenceIdle());
  EXPECT_EQ(HandTypes(), (std::vector<CardType>{CardType::Repeater, CardType::Repeater, CardType::RotPlant}));
  EXPECT_EQ(deck->drawPile->CardsCount(), 12);
}

TEST_F(DeckTest, BattleCardsAreClonesSoTheRunDeckIsUntouched) {
  FillInventory({{CardType::PeaShooter, 2}});
  StartBattle();
  for (auto& card : deck->drawPile->GetCards()) card->cardData->SetHealth(1);
  for (auto& record : inventory.CardList) EXPECT_EQ(record->Health(), 4);
}

TEST_F(DeckTest, DrawsIntoAFullHandGoToTheDiscardPileWithoutADrawMessage) {
  UsePanel();
  // The hand holds 10 by default, so -10 makes the limit 0 and all three draws overflow, each with
  // its own flight.
  handSizeBonus = -10;
  for (auto& card : MakeMany(CardType::PeaShooter, 3)) deck->drawPile->PushCardFromBottom(card);
  testsupport::LogCapture log;
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawCards(3))));
  EXPECT_EQ(deck->discardPile->CardsCount(), 3);
  EXPECT_TRUE(hand->IsEmpty());
  EXPECT_EQ(drawMessages, 0);
  EXPECT_TRUE(log.Contains("Hand is full (0). Drawn card discarded."));
  ASSERT_EQ(panel.flights.size(), 3u);
  EXPECT_EQ(panel.flights[0].from, battle::ICardTweenPanel::OverDrawCardStartPos);
  EXPECT_EQ(panel.flights[0].to, battle::ICardTweenPanel::DiscardPilePos);
  EXPECT_EQ(panel.flights[0].delay, 0.0f);
}

TEST_F(DeckTest, TheTenthCardFillsTheHandAndTheEleventhIsDiscarded) {
  for (auto& card : MakeMany(CardType::PeaShooter, 11)) deck->drawPile->PushCardFromBottom(card);
  testsupport::LogCapture log;
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawCards(11))));
  EXPECT_EQ(hand->GetCurrentCardCount(), 10);
  EXPECT_EQ(deck->discardPile->CardsCount(), 1);
  EXPECT_TRUE(log.Contains("Hand is full (10). Drawn card discarded."));
}

struct ShuffleCase {
  int discarded;
  size_t flying;
  float seconds;
};

TEST_F(DeckTest, AnEmptyDrawPileReshufflesTheDiscardPileWithItsFlight) {
  UsePanel();
  // The flight lasts 0.48 s plus 0.03 s for each card after the first: 7 cards give 0.48 + 0.18 =
  // 0.66. Of 30 cards just 20 are flown, which takes 0.48 + 0.57 = 1.05, yet all 30 return to the
  // draw pile, leaving 29 after the draw.
  const ShuffleCase cases[] = {{7, 7, 0.66f}, {30, 20, 1.05f}, {1, 1, 0.48f}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.discarded);
    panel.flights.clear();
    deck->drawPile->Clear();
    deck->discardPile->Clear();
    // The hand is emptied for each row, so the count of 1 checked below belongs to this draw
    // alone.
    for (CardDriver* driver : hand->GetCardDrivers()) hand->DepartCard(driver);
    FillDiscard(row.discarded);
    StepFrames(3);  // let earlier sounds end
    auto drawing = Run(deck->DrawSingleCardCoroutine(nullptr));
    EXPECT_TRUE(PlayingVolumes().empty()) << "the sound comes after the flight";
    ASSERT_TRUE(StepUntilDone(drawing));
    ASSERT_EQ(panel.flights.size(), 1u);
    EXPECT_EQ(panel.flights[0].cards, row.flying);
    EXPECT_EQ(panel.flights[0].from, battle::ICardTweenPanel::DiscardPilePos);
    EXPECT_EQ(panel.flights[0].to, battle::ICardTweenPanel::DrawPilePos);
    // A wait can only end on a frame, hence the tolerance of one frame at 60 per second plus a
    // little for rounding.
    EXPECT_NEAR(panel.shuffleEndedAt - panel.shuffleStartedAt, row.seconds, 1.0 / 60.0 + 1e-4);
    EXPECT_EQ(hand->GetCurrentCardCount(), 1);
    EXPECT_EQ(deck->drawPile->CardsCount(), row.discarded - 1);
    EXPECT_EQ(deck->discardPile->CardsCount(), 0);
  }
}

TEST_F(DeckTest, TheReshufflePlaysDrawQuietly) {
  FillDiscard(2);
  auto drawing = Run(deck->ShuffDiscardPileToDrawPile());
  EXPECT_FALSE(drawing.IsRunning()) << "no panel: no flight to wait for";
  auto volumes = PlayingVolumes();
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_NEAR(volumes[0], 0.4f, 1e-4);
  EXPECT_EQ(deck->drawPile->CardsCount(), 2);
}

TEST_F(DeckTest, NoCardsAnywhereWarnsOnceATurnAndChangesNothing) {
  UsePanel();
  testsupport::LogCapture log;
  // The turn number decides whether the warning is given again: the two calls made in turn 3 share
  // one warning, and turn 4 brings the second.
  battle::GameBattleState::CurrentBattleTurnCount = 3;
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawCards(2))));
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawCards(1))));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "every draw of the turn tries, one says so";
  EXPECT_TRUE(log.Contains("No cards left to draw"));
  battle::GameBattleState::CurrentBattleTurnCount = 4;
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawCards(2))));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "a new turn says it again";
  EXPECT_TRUE(hand->IsEmpty());
  EXPECT_TRUE(panel.flights.empty());
  EXPECT_EQ(drawMessages, 0);
}

TEST_F(DeckTest, TheExcludedCardIsNeverDealt) {
  CardPtr below = Make(CardType::PeaShooter);
  CardPtr excluded = Make(CardType::Repeater);
  deck->drawPile->PushCardFromBottom(below);
  // Pushed last, the excluded card lies on top and is met first; it moves to the discard pile and
  // the draw goes on to the card below.
  deck->drawPile->PushCardFromBottom(excluded);
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawSingleCardCoroutine(excluded))));
  EXPECT_EQ(hand->GetAllHandsCard(), std::vector<CardPtr>{below});
  EXPECT_EQ(deck->discardPile->GetCards(), std::vector<CardPtr>{excluded});

  // Alone anywhere, it goes to the discard pile and nothing is dealt.
  deck->discardPile->Clear();
  // A reshuffle could only bring the same card back, so the draw has to end without dealing
  // instead of going round again. The one card in hand is left from the first part.
  deck->drawPile->PushCardFromBottom(excluded);
  ASSERT_TRUE(StepUntilDone(Run(deck->DrawSingleCardCoroutine(excluded))));
  EXPECT_EQ(hand->GetCurrentCardCount(), 1);
  EXPECT_EQ(deck->discardPile->GetCards(), std::vector<CardPtr>{excluded});
}

TEST_F(DeckTest, TheTurnEndDrawsWithTheItemBonusUnlessTheBattleIsWon) {
  deck->Init();
  for (auto& card : MakeMany(CardType::PeaShooter, 5)) deck->drawPile->PushCardFromBottom(card);
  // The regular turn draw is one card, and the item's 1 makes it 2. Once the battle has ended,
  // three cards are still in the pile but none is drawn.
  extraDraw = 1;
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_EQ(hand->GetCurrentCardCount(), 2);

  battle::GameBattleState::IsGameEnd = true;
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_EQ(hand->GetCurrentCardCount(), 2);
}

TEST_F(DeckTest, TheHandFocusCameraIsRaisedOnlyWhileTheTurnEndDrawRuns) {
  deck->Init();
  // The hand's camera pair: only the camera the setting makes live is raised.
  auto* fixed = engine::GameObject::Create("HandCam")->AddComponent<engine::VirtualCamera>();
  auto* free = engine::GameObject::Create("HandCamFree")->AddComponent<engine::VirtualCamera>();
  fixed->priority = 0;
  free->priority = 0;
  engine::GameObject* pair = engine::GameObject::Create("HandCameras");
  // The object stays inactive until both cameras are set, so that the group does not come alive
  // with empty fields.
  pair->SetActive(false);
  auto* cameras = pair->AddComponent<CameraGroup>();
  cameras->cameraFixed = fixed;
  cameras->cameraUnFixed = free;
  pair->SetActive(true);
  hand->handCameras = cameras;
  engine::VirtualCamera* live = cameras->mainCamera.Get();
  engine::VirtualCamera* idle = live == fixed ? free : fixed;
  ASSERT_NE(live, nullptr);

  deck->drawPile->PushCardFromBottom(Make(CardType::PeaShooter));
  // Checked before a frame is stepped: the priority goes to 200 as the draw starts and is back at
  // 0 once it has ended.
  auto drawing = Raise<EventDefine_Game::OnBattleEndCoroutine>();
  EXPECT_EQ(live->priority, 200);
  EXPECT_EQ(idle->priority, 0);
  ASSERT_TRUE(StepUntilDone(drawing));
  EXPECT_EQ(live->priority, 0);

  Quillmoor::UserSetting::SetViewSwitchEnabled(false);
  deck->drawPile->PushCardFromBottom(Make(CardType::PeaShooter));
  drawing = Raise<EventDefine_Game::OnBattleEndCoroutine>();
  EXPECT_EQ(live->priority, 0) << "without view switching the camera stays";
  ASSERT_TRUE(StepUntilDone(drawing));
}

TEST_F(DeckTest, TheActionPhaseDiscardsTheHandButRetainedCardsLastFirst) {
  deck->Init();
  CardPtr a = Make(CardType::PeaShooter);
  CardPtr kept = Make(CardType::Sunflower);
  CardPtr b = Make(CardType::BloodForBlood);
  // `kept` sits in the middle, so the discard has to step over it: b leaves, `kept` stays, a
  // leaves. The pile then lists b, a, which puts a on top.
  for (auto& card : {a, kept, b}) hand->Join(Game::Cards::CardFactory::CreateCardDriver(card));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  EXPECT_EQ(hand->GetAllHandsCard(), std::vector<CardPtr>{kept});
  EXPECT_EQ(deck->discardPile->GetCards(), (std::vector<CardPtr>{b, a})) << "the last of the list leaves first";

  deck->ShouldDiscardCard = false;
  hand->Join(Game::Cards::CardFactory::CreateCardDriver(a));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  EXPECT_EQ(hand->GetCurrentCardCount(), 2);
}

TEST_F(DeckTest, TheDiscardRunsBeforeOtherStartListenersAndTheDrawAfterOtherEndListeners) {
  deck->Init();
  std::vector<std::string> order;
  // Both listeners note the hand size at the moment they run. A discard after the start listener
  // would give "hand 1", and so would a draw ahead of the end listener.
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(
      [&](EventDefine_Game::OnBattleStartCoroutine*) -> engine::Routine {
        order.push_back("start listener, hand " + std::to_string(hand->GetCurrentCardCount()));
        co_return;
      },
      99);
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      [&](EventDefine_Game::OnBattleEndCoroutine*) -> engine::Routine {
        order.push_back("end listener, hand " + std::to_string(hand->GetCurrentCardCount()));
        co_return;
      },
      0);
  hand->Join(Game::Cards::CardFactory::CreateCardDriver(Make(CardType::PeaShooter)));
  deck->drawPile->PushCardFromBottom(Make(CardType::PeaShooter));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_EQ(order, (std::vector<std::string>{"start listener, hand 0", "end listener, hand 0"}));
  EXPECT_EQ(hand->GetCurrentCardCount(), 1);
}

TEST_F(DeckTest, AReturningCreatureIsStrippedAndHealedButOtherClassesAreLeftAlone) {
  CardPtr creature = Make(CardType::PeaShooter);
  creature->cardData->SetHealth(1);
  battle::DeckManager::ResetReturnedUnitCardState(creature);
  EXPECT_EQ(creature->cardData->Health(), 4);
  CardPtr spell = Make(CardType::BloodForBlood);
  // The reset is for creatures: the one above goes from 1 back to 4, while this spell keeps its 0.
  // A null card must be accepted too.
  spell->cardData->SetHealth(0);
  battle::DeckManager::ResetReturnedUnitCardState(spell);
  EXPECT_EQ(spell->cardData->Health(), 0);
  battle::DeckManager::ResetReturnedUnitCardState(nullptr);
}

TEST_F(DeckTest, ADrawCutShortByTheBattleEndingTouchesNothingAfterwards) {
  UsePanel();
  FillDiscard(5);
  deck->DrawSingleCard();
  StepFrames(5);
  ASSERT_EQ(panel.flights.size(), 1u) << "mid-flight";
  // Five cards fly for 0.48 + 4 * 0.03 = 0.60 s, so after five frames the draw is still waiting.
  // The second stepped below runs past the flight's end. The hand is an object of its own, so it
  // outlives the deck and can still be checked.
  engine::Destroy(deck->gameObject());
  StepSeconds(1.0f);
  EXPECT_TRUE(hand->IsEmpty());
}

}  // namespace
}  // namespace battletests
