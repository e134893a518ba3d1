/*
 * Subscribes to card-killed messages when a driver is bound, unsubscribes when it is unbound, and
 * filters each message before OnAllyKilled sees it.
 */
#include "skills/AllyDeathReaction.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"

namespace Game::Cards::Skill {

void AllyDeathReaction::OnDriverBind(CardDriver* bound) {
  driver = bound;
  Quillmoor::Event::EventMgr::AddListener<KilledMessage>(Quillmoor::Bind<&AllyDeathReaction::OnPlantsKilled>(this), 0);
}

void AllyDeathReaction::OnDriverDisBind(CardDriver* unbound) {
  // Removal names the same method and object as the binding did; the two must stay in step or the
  // listener would remain registered.
  Quillmoor::Event::EventMgr::RemoveListener<KilledMessage>(Quillmoor::Bind<&AllyDeathReaction::OnPlantsKilled>(this));
  if (driver == unbound) driver = nullptr;
}

void AllyDeathReaction::OnPlantsKilled(KilledMessage* message) {
  if (!driver || driver->cardStateType != CardStateType::Battle || !card || !message) return;
  CardDriver* dead = message->deadCardDriver;
  Card* deadCard = dead ? dead->GetCard() : message->deadCard;
  if (!dead || !deadCard) return;
  // Deaths of cards that are not creatures, or that belong to the other force, stop here.
  if (deadCard->cardData->CardClass != CardClass::Creature || !deadCard->IsTheSameForce(*card)) return;
  OnAllyKilled(message);
}

}  // namespace Game::Cards::Skill
