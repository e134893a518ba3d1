/*
 * Runs a two-step pick from the player's deck. OnEnter wires the slots and fills the picker with
 * creatures; a pick goes into slot A and refills the picker with the cards that merge with it, and
 * the next pick goes into slot B. CurrentSelectedSlot decides where OnCardSelect puts a card, and
 * the slots' own select events set it. Confirm swaps the two deck entries for the merged one and
 * sets IsConfirmed, after which picks, right clicks and Leave do nothing.
 */
#include "run/scenes/merge/SceneMerge.h"

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardClass.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "framework/event/GameEventMessage.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/GameManager.h"
#include "framework/event/EventMgr.h"
#include "framework/input/MyInput.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Scene {
namespace {

using Game::Cards::Usage::FormulaManager;

// Null without a run or a player. Callers read that as "nothing merges": slot B gets no
// candidates, Confirm refuses and CanLeave allows leaving.
FormulaManager* Formulas() {
  auto* run = Game::Rogue::RogueManager::Instance();
  return run && run->GetPlayer() ? run->GetPlayer()->FormulaManager() : nullptr;
}

bool IsCreature(const Game::Cards::Card& card) {
  return card.cardData && card.cardData->CardClass == Game::Cards::CardClass::Creature;
}

}  // namespace

std::vector<std::shared_ptr<Game::Cards::Card>> SceneMerge::DeckCards() {
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  return deck ? deck->GetCard() : std::vector<std::shared_ptr<Game::Cards::Card>>{};
}

void SceneMerge::OnEnter() {
  if (VCamera) VCamera->priority = LiveCameraPriority;
  engine::Ref<SceneMerge> self(this);
  // Each handler makes its slot current and unlights the other one. CancleSelect raises no event,
  // so the two handlers cannot call each other in a loop.
  if (slotA)
    slotA->OnSelectEvent.Add([self] {
      if (!self) return;
      self->CurrentSelectedSlot = self->slotA;
      if (self->slotB) self->slotB->CancleSelect();
    });
  if (slotB)
    slotB->OnSelectEvent.Add([self] {
      if (!self) return;
      self->CurrentSelectedSlot = self->slotB;
      if (self->slotA) self->slotA->CancleSelect();
    });
  ShowSlotACandidates();
  // Must follow the handlers above: Select only raises the slot's event, and it is the handler
  // that stores slot A in CurrentSelectedSlot.
  SelectSlot(slotA.Get());
  if (leaveButton) leaveButton->SetActive(CanLeave());
}

engine::Routine SceneMerge::OnBeginExit() {
  if (VCamera) VCamera->priority = 0;
  co_return;
}

void SceneMerge::SelectSlot(CardSlot* slot) {
  if (slot) slot->Select();
  else CurrentSelectedSlot.Reset();
}

void SceneMerge::ShowSlotACandidates() {
  if (!displayer) return;
  std::vector<std::shared_ptr<Game::Cards::Card>> candidates;
  for (const auto& card : DeckCards())
    if (card && IsCreature(*card)) candidates.push_back(card);
  engine::Ref<SceneMerge> self(this);
  displayer->SetCardSelectEvent([self](Game::UI::CardForDisplay* card) {
    if (self) self->OnCardSelect(card);
  });
  displayer->Display(candidates, FirstCardTip, false);
}

void SceneMerge::ShowSlotBCandidates() {
  if (!displayer) return;
  Game::UI::CardForDisplay* heldA = slotA ? slotA->GetCurrentCard() : nullptr;
  std::shared_ptr<Game::Cards::Card> cardA = heldA ? heldA->card : nullptr;
  FormulaManager* formulas = Formulas();
  std::vector<std::shared_ptr<Game::Cards::Card>> candidates;
  // Without a card in slot A or without formulas the list stays empty and the picker shows only
  // its tip. Comparing cardData leaves out card A itself, which is still in the deck at this
  // point.
  if (cardA && formulas)
    for (const auto& card : DeckCards())
      if (card && card->cardData != cardA->cardData && formulas->IsMergeable(cardA.get(), card.get()))
        candidates.push_back(card);
  engine::Ref<SceneMerge> self(this);
  displayer->SetCardSelectEvent([self](Game::UI::CardForDisplay* card) {
    if (self) self->OnCardSelect(card);
  });
  displayer->Display(candidates, SecondCardTip, false);
}

void SceneMerge::OnCardSelect(Game::UI::CardForDisplay* card) {
  if (IsConfirmed || !card) return;
  // The second test on slotA matters when both references are empty: they would compare equal and
  // the slot would then be used through null.
  if (CurrentSelectedSlot.Get() == slotA.Get() && slotA) {
    // Receive comes before ShowSlotBCandidates, which reads the card held in slot A to choose the
    // new list.
    slotA->Receive(card);
    SelectSlot(slotB.Get());
    ShowSlotBCandidates();
    return;
  }
  if (CurrentSelectedSlot.Get() == slotB.Get() && slotB) {
    // A second pick for slot B sends the earlier card back to the grid. The slot has let go of it
    // by then, so the Clear inside Receive does not destroy it in mid-flight.
    if (displayer) ReturnHeldCard(*slotB, *displayer, ReturnTweenDuration);
    slotB->Receive(card);
  }
}

void SceneMerge::Update() {
  if (IsConfirmed || !slotB || CurrentSelectedSlot.Get() != slotB.Get()) return;
  if (MyInput::GetMouseButtonDown(1, "")) ResetChoice();
}

void SceneMerge::ResetChoice() {
  // The held cards came from lists that are gone once the candidates are shown
  // anew; they are dropped, and the deck's cards come back with the new list.
  if (slotB) slotB->Clear();
  // Selecting slot A raises its event, so the next pick lands there and slot B loses its
  // highlight.
  SelectSlot(slotA.Get());
  if (slotA) slotA->Clear();
  ShowSlotACandidates();
}

// All refusals come before the first change to the deck, so a failed confirm leaves the deck and
// the slots as they were and can be tried again.
void SceneMerge::Confirm() {
  if (IsConfirmed) return;
  Game::UI::CardForDisplay* heldA = slotA ? slotA->GetCurrentCard() : nullptr;
  Game::UI::CardForDisplay* heldB = slotB ? slotB->GetCurrentCard() : nullptr;
  if (!heldA || !heldB || !heldA->card || !heldB->card) {
    ShowUserTip(TwoCardsTip);
    return;
  }
  FormulaManager* formulas = Formulas();
  std::shared_ptr<Game::Cards::Card> merged;
  if (!formulas || !formulas->IsMergeable(heldA->card.get(), heldB->card.get()) ||
      !formulas->TryGetMergedCard(heldA->card.get(), heldB->card.get(), merged) || !merged) {
    ShowUserTip(CannotMergeTip);
    return;
  }
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!deck) return;
  // The slots are not cleared, so the held display cards still give access to both source cards
  // for the message after their deck entries are gone.
  deck->RemoveCardsByReference({heldA->card->cardData, heldB->card->cardData});
  deck->AddCard(merged->cardData);
  // The message lives on this stack frame and carries raw pointers, so a listener that needs the
  // cards later must not keep the message or rely on those pointers.
  Game::Events::GameEvent::GameEventMessage::OnCardMerged message;
  message.sourceCardA = heldA->card.get();
  message.sourceCardB = heldB->card.get();
  message.mergedCard = merged.get();
  message.isInBattle = false;
  Quillmoor::Event::EventMgr::Trigger<Game::Events::GameEvent::GameEventMessage::OnCardMerged>(&message);
  IsConfirmed = true;
  // Showing the result is optional: the deck has already changed, and without a driver the scene
  // still leaves after the delay.
  if (Game::Cards::CardDriver* shown = Game::Cards::CardFactory::CreateCardDriver(merged)) {
    engine::Transform& place = slotResult ? slotResult->transform() : transform();
    shown->transform().SetParent(&place, false);
    shown->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  if (auto* manager = Quillmoor::GameManager::Instance())
    manager->Delay(LeaveAfterSeconds, [] {
      if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
    });
}

// Applies the same rule as the two pickers: the first card must be a creature, the second may be
// any card with other cardData. A single such pair that merges is enough to block leaving.
bool SceneMerge::CanLeave() const {
  if (IsConfirmed) return false;
  FormulaManager* formulas = Formulas();
  if (!formulas) return true;
  const auto cards = DeckCards();
  for (const auto& a : cards) {
    if (!a || !IsCreature(*a)) continue;
    for (const auto& b : cards)
      if (b && b->cardData != a->cardData && formulas->IsMergeable(a.get(), b.get())) return false;
  }
  return true;
}

void SceneMerge::Leave() {
  // left_ keeps a second press from asking for another scene switch while the first is under way.
  if (left_ || !CanLeave()) return;
  left_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene
