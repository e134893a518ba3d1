// The game's window on the computer: opening it fades its background in over
// 1 s and, 2 s after opening, leaves the desk for the game's menu. The menu is
// loaded straight through the engine, without the game's scene-load reset, so
// what that reset would clear (the item flags, the grey overlay) keeps its values;
// from the menu the player continues a saved run or starts a new one.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Image;
}

namespace Game::Desk {

class QorvCardWindow : public engine::Behaviour {
 public:
  static constexpr const char* NextScene = "Menu";
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float SwitchDelay = 2.0f;

  engine::Ref<engine::ui::Image> backGround;

  void Open();
  void Switch();

 private:
  engine::Routine SwitchLater();
};

}  // namespace Game::Desk
