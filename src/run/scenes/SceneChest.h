// The chest (scene type Chest): until it opens, it leads on along the chain a
// battle win scheduled (the card choice after an elite), else to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneChest : public PlainScene {
 public:
  void LeadOn() override;
};

}  // namespace Game::Scene
