#include "skills/CS_Revenage.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/DeckManager.h"
#include "engine/Log.h"
#include "framework/GameManager.h"
#include "framework/event/EventMgr.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;

// A creature of the watcher's side died while the watcher stands in battle.
bool IsAllyDeath(CardDriver* watcher, Card* own, Msg::OnCardKilled* message) {
  if (!watcher || watcher->cardStateType != CardStateType::Battle || !own || !message) return false;
  CardDriver* dead = message->deadCardDriver;
  Card* deadCard = dead ? dead->GetCard() : message->deadCard;
  if (!dead || !deadCard) return false;
  return deadCard->cardData->CardClass == CardClass::Creature && deadCard->IsTheSameForce(*own);
}

}  // namespace

void CS_Revenage::OnDriverBind(CardDriver* bound) {
  driver = bound;
  Quillmoor::Event::EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_Revenage::OnPlantsKilled>(this), 0);
}

void CS_Revenage::OnDriverDisBind(CardDriver* unbound) {
  Quillmoor::Event::EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_Revenage::OnPlantsKilled>(this));
  if (driver == unbound) driver = nullptr;
}

void CS_Revenage::OnPlantsKilled(Msg::OnCardKilled* message) {
  if (!IsAllyDeath(driver, card, message)) return;
  card->SkillManager()->AddCardBuff("Power", GetVal<int>("value"));
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 0, 0, 1));
}

}  // namespace Game::Cards::Skill
