/*
 * Turns a card's death into a blast through a listener on its death event, which shakes the
 * camera, shows the explosion and hurts the cards around it. Execute is empty, so the skill does
 * nothing on its card's turn.
 */
#include "skills/CS_ClownZombie.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/GridManager.h"
#include "engine/Templates.h"
#include "framework/camera/MainCameraMgr.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_ClownZombie::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_ClownZombie::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_ClownZombie::HandleDeadExplosion>(this));
}

void CS_ClownZombie::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_ClownZombie::HandleDeadExplosion>(this));
}

engine::Routine CS_ClownZombie::HandleDeadExplosion(std::shared_ptr<AttackData>, CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!driver || !driver->TargetGrid() || !grid) return {};
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->GenerateImpulse(1.0f);
  const engine::Template* explosionPrefab = engine::Templates::TryLoad("CardEffect/ExplosionFireballFire");
  if (explosionPrefab) engine::Instantiate(*explosionPrefab, driver->Position());
  const int row = driver->TargetGrid()->Row;
  const int col = driver->TargetGrid()->Col;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      auto* cell = grid->GetGrid(row + dr, col + dc);
      CardDriver* victim = cell ? cell->GetCardDriver() : nullptr;
      // The scan includes the centre cell, so the dying card must be left out by name. Cards
      // already marked dead are skipped as well, so when one blast sets off another, the second
      // does not strike them again.
      if (!victim || victim == driver || victim->IsDead()) continue;
      // Each victim gets its own record, since a shared one could carry results such as
      // FinalDamage from one hit into the next.
      auto hit = std::make_shared<AttackData>();
      hit->Damage = ExplosionDamage;
      hit->attackType = AttackType::Normal;
      victim->Hurt(hit);
    }
  return {};
}

}  // namespace Game::Cards::Skill
