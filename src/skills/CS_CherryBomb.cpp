/*
 * Runs a timed explosion once its card is displayed: a short wait, a flash and shake, an awaited
 * growth to 1.2, then the blast, the damage and the card's own death. OnCardDisplay holds the
 * whole sequence.
 */
#include "skills/CS_CherryBomb.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/GridManager.h"
#include "engine/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "framework/camera/MainCameraMgr.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_CherryBomb::OnAdd() {
  // The blast reads the attack damage afresh, so later changes to it count there but not in this
  // stored value.
  if (card) SetVal("Damage", card->cardData->AttackDamage());
}

engine::Routine CS_CherryBomb::OnCardDisplay(CardDriver* driver) {
  if (!driver) co_return;
  co_await engine::WaitSeconds{0.2f};
  driver->FlashView(engine::Color(1, 1, 1, 1), 0.5f, 0.1f, 0.1f);
  Effects::Shake(driver);
  if (engine::Transform* view = driver->ViewTransform()) {
    auto grow = engine::tween::ScaleTo(*view, glm::vec3(1.2f), 0.6f);
    // Holds the blast back until the growth ends; without a view or a tween it follows at once.
    if (grow) co_await grow->WaitForCompletion();
  }
  ExplodeEffect(driver);
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (grid && driver->TargetGrid() && card) {
    const int row = driver->TargetGrid()->Row;
    const int col = driver->TargetGrid()->Col;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        if (dr == 0 && dc == 0) continue;
        // For a bomb at row 2, column 0, the scan asks for rows 1 to 3 and columns -1 to 1, and
        // cells that come back null are skipped.
        auto* cell = grid->GetGrid(row + dr, col + dc);
        CardDriver* victim = cell ? cell->GetCardDriver() : nullptr;
        if (!victim || !victim->GetCard() || victim->GetCard()->IsTheSameForce(*card)) continue;
        auto hit = std::make_shared<AttackData>();
        hit->Damage = card->cardData->AttackDamage();
        hit->attackType = AttackType::Normal;
        hit->attacker = driver;
        victim->Hurt(hit);
      }
  }
  co_await driver->OnDeadCoroutine(nullptr);
}

void CS_CherryBomb::ExplodeEffect(CardDriver* driver) {
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->GenerateImpulse(1.0f);
  const engine::Template* explosionPrefab = engine::Templates::TryLoad("CardEffect/ExplosionFireballFire");
  if (explosionPrefab && driver) engine::Instantiate(*explosionPrefab, driver->Position());
}

}  // namespace Game::Cards::Skill
