// The start of a run (scene type Start): until it deals the starting cards, it leads to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneStart : public PlainScene {};

}  // namespace Game::Scene
