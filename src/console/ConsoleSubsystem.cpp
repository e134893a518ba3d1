/*
 * Fills the shared command collection and hooks scene loading; each call adds one more listener,
 * so it is meant to run once.
 */
#include "console/ConsoleSubsystem.h"

#include "console/CommandCollection.h"
#include "console/ConsoleWindow.h"
#include "console/GameCommands.h"
#include "engine/Scenes.h"

namespace Game::ConsoleCmds {

void RegisterSubsystem() {
  RegisterGameCommands(Quillmoor::SimpleConsole::CommandCollection::Shared());
  engine::SceneManager::AddSceneLoadedListener(
      [](const engine::SceneInfo&) { Quillmoor::SimpleConsole::ConsoleWindow::Create(); });
}

}  // namespace Game::ConsoleCmds
