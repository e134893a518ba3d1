// The loss panel: when the run is lost it turns the screen to the loss look,
// plays the loss sound, shows itself and holds the loss sequence for 4 s, so
// the player sees the run end before the menu comes back.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

class DeathPanel : public engine::Behaviour {
 public:
  static constexpr float HoldSeconds = 4.0f;
  static constexpr const char* LoseSound = "lose";

  engine::Ref<engine::GameObject> main;

  // The panel on a canvas of its own under `root`, hidden.
  static DeathPanel* Build(engine::GameObject& root);

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine OnGameLose(EventDefine_Game::OnGameLose* message);
};

}  // namespace Game::UI
