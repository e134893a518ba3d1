// The overworld (scene type OverWorld): until the map is drawn, its one way on
// is the next battle, by the name of its configuration.
#pragma once
#include <string>

#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneOverWorld : public PlainScene {
 public:
  std::string nextBattleName;
  void LeadOn() override;
};

}  // namespace Game::Scene
