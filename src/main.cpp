#include "engine/App.h"
#include "game/GameBootstrap.h"

int main() {
  if (!engine::App::Init(engine::AppConfig{.headless = false})) return 1;
  game::GameBootstrap::RegisterAll();
  // The menu is not built yet: the game opens on the battle.
  if (!game::GameBootstrap::Start("Main")) {
    engine::App::Shutdown();
    return 1;
  }
  int code = engine::App::Run();
  engine::App::Shutdown();
  return code;
}
