// The battle's own templates: the grounds named by the environments, and the
// battle additions to the "Card" template (the click receiver, a collider on the
// "Card" layer, and a tilt that lays the card's face on the table). Registered
// at start-up after the card templates, which they wrap.
#pragma once

namespace Game::Scene::Battle {

struct BattleTemplates {
  static void Register();
};

}  // namespace Game::Scene::Battle
