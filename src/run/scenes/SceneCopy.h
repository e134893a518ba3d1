// The card copy (scene type CardCopy): until it copies, a stop on the way back to the map.
#pragma once
#include "run/scenes/PlainScene.h"

namespace Game::Scene {

class SceneCopy : public PlainScene {};

}  // namespace Game::Scene
