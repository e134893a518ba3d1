/*
 * Strikes the chosen card for the stored "Damage" under a cut effect, and raises the stored value
 * by one per play until it reaches "UpLimit". Init looks up the effect template once; each play
 * makes its own copy, which EffectGuard owns until the routine ends.
 */
#include "usages/skill/U_SunSlash.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "usages/skill/SunSlashEffect.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

namespace {
// Destroys the cut when the effect ends, also when the routine is ended early.
struct EffectGuard {
  engine::Ref<engine::GameObject> object;
  ~EffectGuard() {
    if (engine::GameObject* alive = object.Get()) engine::Destroy(alive);
  }
};
}  // namespace

void U_SunSlash::Init(Card* owner, std::shared_ptr<CardUsageSO> so) {
  UBase_HandleOneCard::Init(owner, std::move(so));
  EffectPrefab = engine::Templates::TryLoad(SunSlashEffect::Path);
}

bool U_SunSlash::IsTargetType(Card* target) { return target != nullptr; }

engine::Routine U_SunSlash::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  EffectGuard cut;
  // Without a template the strike still goes on, and the guard has nothing to destroy.
  if (EffectPrefab) cut.object = engine::Instantiate(*EffectPrefab, target->Position());
  TargetSteps::PlaySound(TargetSteps::BonkSound, target->Position(), 1.0f);
  const int damage = Damage();
  // The hit uses the value read before this raise: with 5 stored and a limit of 6, this play deals
  // 5, the next deals 6, and later ones stay at 6.
  if (damage < UpLimit()) SetDamage(damage + 1);
  TargetSteps::Hit(self, target, damage);
  co_await engine::WaitSeconds{0.4f};
}

}  // namespace Game::Cards::Usage
