// The card choice (scene type CardOption): holds the reward groups a won battle
// handed it (the switcher gives it the pending groups); until the choice itself
// is built it leads on along the chain, else to the map.
#pragma once
#include <memory>

#include "run/scenes/CardOptionRewards.h"
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneCardOption : public PlainScene {
 public:
  std::shared_ptr<CardOptionRewards> rewards;
  void LeadOn() override;
};

}  // namespace Game::Scene
