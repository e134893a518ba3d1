// The store (scene type Store): until it sells, a stop on the way back to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneStore : public PlainScene {};

}  // namespace Game::Scene
