// The campfire (scene type Fire): until it rests and upgrades, a stop on the way back to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneUpgrade : public PlainScene {};

}  // namespace Game::Scene
