// The card merge (scene type Merge): until it merges, a stop on the way back to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneMerge : public PlainScene {};

}  // namespace Game::Scene
