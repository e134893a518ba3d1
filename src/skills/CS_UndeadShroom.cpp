#include "skills/CS_UndeadShroom.h"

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

void CS_UndeadShroom::OnDriverBind(CardDriver* bound) {
  driver = bound;
  Quillmoor::Event::EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_UndeadShroom::OnPlantsKilled>(this), 0);
}

void CS_UndeadShroom::OnDriverDisBind(CardDriver* unbound) {
  Quillmoor::Event::EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_UndeadShroom::OnPlantsKilled>(this));
  if (driver == unbound) driver = nullptr;
}

engine::Routine CS_UndeadShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_UndeadShroom::OnPlantsKilled(Msg::OnCardKilled* message) {
  if (!IsAllyDeath(driver, card, message) || message->deadCardDriver == driver) return;
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  auto* host = Quillmoor::GameManager::Instance();
  if (!deck || !host) return;
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 1, 1, 1));
  Effects::ShowText(driver, "归塚", "#ffffff");
  // On the game manager: the draw outlives this card if it dies meanwhile.
  host->StartCoroutine(deck->DrawCards(1));
}

}  // namespace Game::Cards::Skill
