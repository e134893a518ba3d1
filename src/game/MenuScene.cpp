#include "game/MenuScene.h"

#include "game/SceneParts.h"

namespace game {

void MenuScene::Build() { AddFrameworkObjects(); }

}  // namespace game
