#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"

int main(int argc, char** argv) {
  if (!engine::App::Init(engine::AppConfig{.headless = false})) return 1;
  // --battle <name>: the battle configuration to play, by its asset name.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--battle" && i + 1 < argc) game::BattleSceneBuilder::SetBattleName(argv[++i]);
    else engine::Log::Warning("[main] unknown argument: " + arg);
  }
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
