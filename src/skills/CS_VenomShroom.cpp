/*
 * Listens for card deaths from driver bind to driver unbind and does all its work in that handler,
 * since its own action is empty. The handler first filters out deaths that do not concern it, then
 * works out the layers, gathers candidates from the whole grid and buffs one of them.
 */
#include "skills/CS_VenomShroom.h"

#include <cmath>
#include <vector>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "framework/event/EventMgr.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

engine::Routine CS_VenomShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_VenomShroom::OnDriverBind(CardDriver* bound) {
  driver = bound;
  EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_VenomShroom::OnEnemyKilled>(this), 0);
}

void CS_VenomShroom::OnDriverDisBind(CardDriver* unbound) {
  EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&CS_VenomShroom::OnEnemyKilled>(this));
  // Cleared only if it is still the driver being unbound, so a late unbind of an old driver does
  // not wipe a newer one.
  if (driver == unbound) driver = nullptr;
}

void CS_VenomShroom::OnEnemyKilled(Msg::OnCardKilled* message) {
  // Reacts only while its own card is alive and in the Battle state.
  if (!driver || driver->IsDead() || driver->cardStateType != CardStateType::Battle || !card) return;
  CardDriver* dead = message ? message->deadCardDriver : nullptr;
  if (!dead || dead == driver || !dead->IsDead() || dead->cardStateType != CardStateType::Dead) return;
  Card* deadCard = dead->GetCard();
  if (!deadCard || deadCard->cardData->CardClass != CardClass::Creature || deadCard->IsTheSameForce(*card)) return;

  // The fraction is cut off: 5 layers give 3.75, so 3 pass on, while a single layer gives 0.75, so
  // nothing spreads.
  const int layers = static_cast<int>(
      std::trunc(static_cast<float>(deadCard->SkillManager()->GetbuffLayer<Buff::Buff_Poisonous>()) * 3.0f * 0.25f));
  if (layers <= 0) return;

  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid) return;
  std::vector<CardDriver*> candidates;
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col) {
      auto* cell = grid->GetGrid(row, col);
      CardDriver* other = cell ? cell->GetCardDriver() : nullptr;
      // The dead card is ruled out by pointer as well, even if its cell still holds it.
      if (!other || other->IsDead() || other == dead || !other->GetCard()) continue;
      // Sides are compared with the dead card, not with this one, so the poison stays among the
      // opponents.
      if (other->GetCard()->IsTheSameForce(*deadCard)) candidates.push_back(other);
    }
  if (candidates.empty()) return;

  CardDriver* chosen = Effects::PickRandom(candidates);
  chosen->GetCard()->SkillManager()->AddCardBuff("Venom", layers);
  Effects::Shake(driver);
  Effects::Shake(chosen);
  Effects::Flash(chosen, "#b62ea0ff");
  Effects::ShowText(chosen, "剧毒蔓延", "#b62ea0ff");
}

}  // namespace Game::Cards::Skill
