/*
 * Lets the player pick a deck card and adds a copy of it to the deck. OnEnter lists the cards,
 * OnCardClick moves the picked one into the slot, and Confirm copies what the slot holds and
 * schedules the switch to the map. Once IsConfirmed is set, further picks, confirms and Leave are
 * refused, so the delayed switch is the one way out.
 */
#include "run/scenes/copy/SceneCopy.h"

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/anim/Timeline.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/GameManager.h"
#include "run/RogueManager.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"

namespace Game::Scene {

void SceneCopy::OnEnter() {
  if (VCamera) VCamera->priority = LiveCameraPriority;
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  if (auto* run = Game::Rogue::RogueManager::Instance())
    if (auto* deck = run->GetPlayerCardInventory()) cards = deck->GetCard();
  if (displayer) {
    engine::Ref<SceneCopy> self(this);
    displayer->SetCardSelectEvent([self](Game::UI::CardForDisplay* card) {
      if (self) self->OnCardClick(card);
    });
    displayer->Display(cards, PickTip, false);
  }
  if (leaveButton) leaveButton->SetActive(CanLeave());
}

engine::Routine SceneCopy::OnBeginExit() {
  if (VCamera) VCamera->priority = 0;
  co_return;
}

void SceneCopy::OnCardClick(Game::UI::CardForDisplay* card) {
  if (IsConfirmed || !card || !slot) return;
  // The card held so far goes back to the picker before the slot receives another, so the player
  // can change their mind until confirming.
  if (displayer) ReturnHeldCard(*slot, *displayer, ReturnTweenDuration);
  slot->Receive(card);
}

void SceneCopy::Confirm() {
  if (IsConfirmed) return;
  Game::UI::CardForDisplay* held = slot ? slot->GetCurrentCard() : nullptr;
  if (!held || !held->card) {
    ShowUserTip(EmptySlotTip);
    return;
  }
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!deck || !held->card->cardData) return;
  // A clone is added, as adding the held record itself would put the same object into the deck
  // twice.
  deck->AddCard(held->card->cardData->ShallowClone());
  if (timelineDirector) {
    timelineDirector->gameObject()->SetActive(true);
    timelineDirector->Play();
  }
  if (card1) card1->Init(held->card);
  if (card2) card2->Init(held->card);
  held->gameObject()->SetActive(false);
  // Set after the copy is made: the early returns above leave it false, so the player can pick a
  // card and confirm again.
  IsConfirmed = true;
  if (auto* manager = Quillmoor::GameManager::Instance())
    manager->Delay(LeaveAfterSeconds, [] {
      if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
    });
}

bool SceneCopy::CanLeave() const {
  if (IsConfirmed) return false;
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  // A missing deck counts as an empty one, so the player is not held in a scene with nothing to
  // pick.
  return !deck || deck->CardList.empty();
}

void SceneCopy::Leave() {
  if (left_ || !CanLeave()) return;
  left_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene
