// The "Menu" scene, the first one: for now only what every scene holds.
#pragma once

namespace game {

struct MenuScene {
  static constexpr const char* Name = "Menu";
  static void Build();
};

}  // namespace game
