#include "engine/App.h"
#include "game/GameBootstrap.h"

int main() {
  if (!engine::App::Init(engine::AppConfig{.headless = false})) return 1;
  game::GameBootstrap::RegisterAll();
  if (!game::GameBootstrap::Start()) {
    engine::App::Shutdown();
    return 1;
  }
  int code = engine::App::Run();
  engine::App::Shutdown();
  return code;
}
