// The golden cut the sun slash card leaves over the card it strikes: a crescent
// that stays until the card's effect ends, which destroys it. Registered as a
// template at start-up under its effect path.
#pragma once

namespace engine {
class GameObject;
}

namespace Game::Cards::Usage {

struct SunSlashEffect {
  static constexpr const char* Path = "CardEffect/SunSlash";

  static void Register();
  static void Build(engine::GameObject& root);
};

}  // namespace Game::Cards::Usage
