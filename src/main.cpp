#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"

int main(int argc, char** argv) {
  if (!engine::App::Init(engine::AppConfig{.headless = false})) return 1;
  // --battle <name>: straight into the game scene with that battle configuration,
  // by its asset name, past the desk and the menu.
  std::string firstScene = "Desk";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--battle" && i + 1 < argc) {
      game::BattleSceneBuilder::SetBattleName(argv[++i]);
      firstScene = "Main";
    } else {
      engine::Log::Warning("[main] unknown argument: " + arg);
    }
  }
  game::GameBootstrap::RegisterAll();
  if (!game::GameBootstrap::Start(firstScene)) {
    engine::App::Shutdown();
    return 1;
  }
  int code = engine::App::Run();
  engine::App::Shutdown();
  return code;
}
