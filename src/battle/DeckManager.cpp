/*
 * Moves card pointers between the two piles and the hand, mostly in coroutines. PutCard or
 * PutCardAsync fills the draw pile first; draws then pop from its end, and the discard pile is
 * shuffled back in when it runs empty. Init ties the discard and the turn's draw to the battle
 * events, and OnDestroy unties them. As the scene can go while a coroutine waits, the single draw,
 * the discard and the reshuffle check a Ref to the manager after waiting.
 */
#include "battle/DeckManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/CardInventory.h"
#include "battle/HandManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/ListExtensions.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Scene::Battle {

using Quillmoor::Bind;
using Quillmoor::Event::EventMgrCoroutine;
using Game::Cards::CardClass;

namespace {
constexpr float kNoTimeLimit = std::numeric_limits<float>::max();
}

int DeckManager::HandLimit() const {
  // A negative bonus cannot push the limit below 0: 10 with a bonus of -12 gives 0, and every
  // drawn card then goes to the discard pile.
  return std::max(0, MaxHandCardCount + Game::ITEM::GameGloabalState::FriendlyMaxHandSizeBonus);
}

int DeckManager::DrawsPerTurn() const {
  return std::max(0, MaxDrawCountPerTurn + Game::ITEM::GameGloabalState::FriendlyExtraDrawPerTurn);
}

bool DeckManager::HasTag(const CardPtr& card, const char* tagClass) {
  return card && card->SkillManager() && card->SkillManager()->IsContainsSkillClass(tagClass);
}

std::vector<DeckManager::CardPtr> DeckManager::PrepareDrawPile(CardInventory* inventory) const {
  std::vector<CardPtr> cards;
  if (inventory) cards = inventory->GetCardClone();
  // Shuffling must come before the reorder, whose grouping it would otherwise destroy.
  Quillmoor::ListExtensions::Shuffle(cards);
  ReorderForFirstDraw(cards);
  return cards;
}

engine::Routine DeckManager::PutCardAsync(CardInventory* inventory) {
  std::vector<CardPtr> cards = PrepareDrawPile(inventory);
  // Drawing has to wait until this is done: the cards meant to be dealt first are at the end of
  // the list, so they arrive in the last batch.
  if (drawPile) co_await drawPile->InitPileAsync(std::move(cards), InitBuildBatchSize);
}

void DeckManager::PutCard(CardInventory* inventory) {
  std::vector<CardPtr> cards = PrepareDrawPile(inventory);
  if (drawPile) drawPile->InitPile(cards);
}

void DeckManager::Init() {
  // A second Init would otherwise register both listeners twice, discarding and drawing twice a
  // turn.
  if (listening_) return;
  listening_ = true;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&DeckManager::DiscardAllCardInHand>(this), 100);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Bind<&DeckManager::DrawsCardPerTurn>(this),
                                                                         -1);
}

void DeckManager::OnEnable() { Quillmoor::Service<Game::Cards::ICardDeck>::Register(this); }
void DeckManager::OnDisable() { Quillmoor::Service<Game::Cards::ICardDeck>::Unregister(this); }

void DeckManager::FlyToDiscardPile(const CardPtr& card, const glm::vec3& from, float delay) {
  if (ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get())
    panel->CardEnterPileTween(card, from, ICardTweenPanel::DiscardPilePos, delay);
}

void DeckManager::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&DeckManager::DiscardAllCardInHand>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(Bind<&DeckManager::DrawsCardPerTurn>(this));
}

void DeckManager::DrawInitialCard() {
  // Inherent cards come on top of the normal count: 3 of them with InitDrawCount 2 make 5 draws.
  // They are counted once, before the draws start taking them out of the pile.
  const int count = CountInherentCardsInDrawPile() + std::max(0, InitDrawCount);
  for (int i = 0; i < count; ++i) DrawSingleCard();
}

void DeckManager::DrawSingleCard() {
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
  // Queued on the global sequence, so this returns before the card is dealt; without a sequence
  // nothing is drawn.
  if (sequence) sequence->AppendCmd(DrawSingleCardCoroutine(nullptr), kNoTimeLimit, true);
}

engine::Routine DeckManager::DrawCards(int count) { co_await DrawCards(count, nullptr); }

engine::Routine DeckManager::DrawCards(int count, CardPtr excludedCard) {
  // Each draw is awaited before the next, so the hand size and the piles are read afresh for every
  // card.
  for (int i = 0; i < count; ++i) co_await DrawSingleCardCoroutine(excludedCard);
}

engine::Routine DeckManager::DrawSingleCardCoroutine(CardPtr excludedCard) {
  if (!drawPile || !discardPile) co_return;
  // The draw runs on the global sequence, which may outlive the battle scene.
  engine::Ref<DeckManager> self(this);
  // Bounds the search, since the excluded card can come up again after a reshuffle it joined. With
  // one card in each pile the cap is 3: the excluded card, the same card again after the
  // reshuffle, then the other one.
  int attempts = std::max(1, drawPile->CardsCount() + discardPile->CardsCount() + 1);
  CardPtr card;
  while (attempts-- > 0) {
    if (drawPile->IsEmpty() && discardPile->IsEmpty()) {
      // Once the whole deck is on the board every draw ends here: once a turn says it.
      if (emptyWarningTurn_ != GameBattleState::CurrentBattleTurnCount) {
        emptyWarningTurn_ = GameBattleState::CurrentBattleTurnCount;
        engine::Log::Warning("No cards left to draw");
      }
      co_return;
    }
    if (drawPile->IsEmpty()) {
      co_await ShuffDiscardPileToDrawPile();
      if (!self.Get()) co_return;
    }
    card = drawPile->PopCard();
    if (!card) co_return;
    if (excludedCard && card == excludedCard) {
      // Must be read before the card goes back, because afterwards the discard pile is never
      // empty.
      const bool anyLeft = !drawPile->IsEmpty() || !discardPile->IsEmpty();
      discardPile->PushCardFromBottom(card);
      if (!anyLeft) co_return;
      continue;
    }
    break;
  }
  // The loop can also end on its cap with the excluded card in hand; that card is already back in
  // the discard pile and must not be dealt as well.
  if (!card || (excludedCard && card == excludedCard)) co_return;

  if (!handManager) {
    // Nowhere to deal it: the card stays on top rather than being lost.
    drawPile->PushCardFromBottom(card);
    co_return;
  }
  const int limit = HandLimit();
  // A card drawn into a full hand joins the discard pile after its flight. The 0.2 second wait
  // happens only when a panel is there to show it.
  if (handManager->GetCurrentCardCount() >= limit) {
    if (ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get()) {
      panel->CardEnterPileTween(card, ICardTweenPanel::OverDrawCardStartPos, ICardTweenPanel::DiscardPilePos, 0.0f);
      co_await engine::WaitSeconds{0.2f};
      if (!self.Get()) co_return;
    }
    discardPile->PushCardFromBottom(card);
    engine::Log::Info("Hand is full (" + std::to_string(limit) + "). Drawn card discarded.");
    co_return;
  }
  // Raised only for a card that is dealt to the hand, not for an overdrawn one, and before the
  // join begins.
  Quillmoor::Event::EventMgr::Trigger<Game::Events::GameEvent::GameEventMessage::OnDrawCard>();
  co_await handManager->JoinCardCoroutine(card);
}

void DeckManager::PutCardIntoDiscardPile(const CardPtr& card) {
  if (discardPile) discardPile->PushCardFromBottom(card);
}

void DeckManager::PutCardOnDrawPileTop(const CardPtr& card) {
  // The end of the list is the top, so this card is the next one drawn.
  if (card && drawPile) drawPile->PushCardFromBottom(card);
}

void DeckManager::ResetReturnedUnitCardState(const CardPtr& card) {
  // Only creature cards are reset; other cards keep the state they have.
  if (!card || !card->cardData || card->cardData->CardClass != CardClass::Creature) return;
  if (card->SkillManager()) card->SkillManager()->RemoveAllBuff();
  Game::Cards::CardFactory::ResetCard(*card);
}

int DeckManager::CountInherentCardsInDrawPile() const {
  if (!drawPile) return 0;
  const auto cards = drawPile->GetCards();
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const CardPtr& c) { return HasTag(c, InherentTagClass); }));
}

// Builds the list backwards from the deal. Take an inherent creature A, an inherent non-creature
// B, a plain creature C and a plain non-creature D: the list becomes D, C, B, A and is dealt A, B,
// C, D.
void DeckManager::ReorderForFirstDraw(std::vector<CardPtr>& cards) {
  if (cards.empty()) return;
  std::vector<CardPtr> inherent;
  std::vector<CardPtr> rest;
  for (auto& card : cards) (HasTag(card, InherentTagClass) ? inherent : rest).push_back(card);
  cards.clear();
  // The top of a pile is the end of its list: what is appended last is dealt first.
  AppendFirstDrawOrder(cards, rest);
  AppendFirstDrawOrder(cards, inherent);
}

void DeckManager::AppendFirstDrawOrder(std::vector<CardPtr>& target, const std::vector<CardPtr>& source) {
  if (source.empty()) return;
  std::vector<CardPtr> creatures;
  std::vector<CardPtr> others;
  for (const auto& card : source) {
    if (!card) continue;
    const bool creature = card->cardData && card->cardData->CardClass == CardClass::Creature;
    (creature ? creatures : others).push_back(card);
  }
  // Order is random within each kind, but every creature of the source is dealt before its other
  // cards. Null cards were dropped above.
  Quillmoor::ListExtensions::Shuffle(creatures);
  Quillmoor::ListExtensions::Shuffle(others);
  target.insert(target.end(), others.begin(), others.end());
  target.insert(target.end(), creatures.begin(), creatures.end());
}

engine::Routine DeckManager::DiscardAllCardInHand(EventDefine_Game::OnBattleStartCoroutine*) {
  if (!ShouldDiscardCard || !handManager || handManager->IsEmpty()) co_return;
  std::vector<CardPtr> cards;
  // Collected into a separate list, because the removals change the hand while the list is being
  // walked. Cards with the retain tag stay.
  for (auto& card : handManager->GetAllHandsCard())
    if (card && !HasTag(card, RetainTagClass)) cards.push_back(card);
  // With nothing to discard, the turn is not held up by the two waits below.
  if (cards.empty()) co_return;
  engine::Ref<DeckManager> self(this);
  co_await engine::WaitSeconds{0.2f};
  if (!self.Get()) co_return;
  co_await RemoveCardsToDiscardPileCoroutine(std::move(cards));
  co_await engine::WaitSeconds{0.3f};
}

engine::Routine DeckManager::RemoveCardsToDiscardPileCoroutine(std::vector<CardPtr> cardsToDiscard) {
  if (!handManager) co_return;
  engine::Ref<DeckManager> self(this);
  engine::Ref<HandManager> hand(handManager);
  for (auto it = cardsToDiscard.rbegin(); it != cardsToDiscard.rend(); ++it) {
    // Checked before each card, as the manager or the hand may have gone while the previous one
    // was being removed.
    if (!self.Get() || !hand.Get()) co_return;
    // Named, not written inside the co_await: GCC 12 destroys the captures of a
    // lambda written there twice.
    auto intoDiscardPile = [self](const CardPtr& card) {
      if (auto* deck = self.Get()) deck->PutCardIntoDiscardPile(card);
    };
    co_await hand.Get()->RemoveCardCoroutine(*it, intoDiscardPile);
  }
}

engine::Routine DeckManager::DrawsCardPerTurn(EventDefine_Game::OnBattleEndCoroutine*) {
  if (GameBattleState::IsGameEnd) co_return;
  if (Quillmoor::UserSetting::ViewSwitchEnabled()) {
    if (handManager) {
      handManager->SetHandCameraPriority(200);
      handManager->UpdateLayout(false);
    }
  }
  engine::Ref<DeckManager> self(this);
  co_await engine::WaitSeconds{0.3f};
  if (!self.Get()) co_return;
  // The draw count is read after the wait, so a bonus gained by then still counts.
  co_await DrawCards(DrawsPerTurn());
  // Lowered whether or not the view switch is on, so turning the setting off during the draw
  // cannot leave the priority at 200.
  if (self.Get() && handManager) handManager->SetHandCameraPriority(0);
}

engine::Routine DeckManager::ShuffDiscardPileToDrawPile() {
  if (!drawPile || !discardPile) co_return;
  // The discard pile is emptied before the flight, so during it the cards are held only here and
  // neither pile counts them.
  std::vector<CardPtr> cards;
  while (CardPtr card = discardPile->PopCard()) cards.push_back(std::move(card));
  // The opening order is not applied again: after a reshuffle, inherent cards and creatures come
  // up at random.
  Quillmoor::ListExtensions::Shuffle(cards);
  ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get();
  engine::Ref<DeckManager> self(this);
  if (!cards.empty() && panel) {
    // Limits only what is shown: of 35 cards 20 fly, and all 35 enter the draw pile below.
    const size_t shown = std::min(static_cast<size_t>(std::max(0, shuffleMaxVisualCardCount)), cards.size());
    std::vector<CardPtr> flying(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(shown));
    co_await panel->CardShuffleFlyTweenRoutine(std::move(flying), ICardTweenPanel::DiscardPilePos,
                                               ICardTweenPanel::DrawPilePos, shuffleFlyDuration, shuffleCardSize, 1.0f,
                                               0.2f);
    if (!self.Get()) co_return;
  }
  for (auto& card : cards) drawPile->PushCardFromBottom(card);
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayRandomAtPosition("draw", transform().position(), 0.4f, 1.0f);
}

}  // namespace Game::Scene::Battle
