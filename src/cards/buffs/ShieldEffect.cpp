/*
 * Creates and destroys the effect object that a buff hangs on its card's view.
 */
#include "cards/buffs/ShieldEffect.h"

#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace Game::Cards::Buff {

engine::Ref<engine::GameObject> ShieldEffect::Create(const std::string& templatePath, CardDriver* driver) {
  // Checked before the template is loaded, so a card without a view costs no look-up.
  if (!driver || !driver->ViewTransform()) return {};
  const engine::Template* source = engine::Templates::TryLoad(templatePath);
  if (!source) return {};
  return engine::Ref<engine::GameObject>(engine::Instantiate(*source, driver->ViewTransform()));
}

void ShieldEffect::Destroy(engine::Ref<engine::GameObject>& effect) {
  if (effect) engine::Destroy(effect.Get());
  // The caller's reference is emptied in either case, so a second call does nothing.
  effect = {};
}

}  // namespace Game::Cards::Buff
