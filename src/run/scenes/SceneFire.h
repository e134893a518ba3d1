// The lake (scene type Lake): until it offers its choice, a stop on the way back to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneFire : public PlainScene {};

}  // namespace Game::Scene
