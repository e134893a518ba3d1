// The effect object a buff shows on its card's view (a shield bubble, ice),
// made from its template when the card has a board object and destroyed only
// while it still exists: the view may have taken it down already.
#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Game::Cards {
class CardDriver;
}

namespace Game::Cards::Buff {

struct ShieldEffect {
  // None when the template is missing or the driver has no view.
  static engine::Ref<engine::GameObject> Create(const std::string& templatePath, CardDriver* driver);
  static void Destroy(engine::Ref<engine::GameObject>& effect);
};

}  // namespace Game::Cards::Buff
