/*
 * Forwards each command to the run manager or the save manager. Deleting the save goes straight to
 * the save manager and needs no run.
 */
#include "console/RunCmds.h"

#include "console/CommandGuards.h"
#include "engine/Log.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"

namespace Game::ConsoleCmds {

namespace {

Game::Rogue::RogueManager* RunOrReport() {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) engine::Log::Error("run manager is null");
  return run;
}

}  // namespace

void RunCmds::SaveCMd() {
  auto* run = RunOrReport();
  if (run) run->SaveCurrent();
}

void RunCmds::ClearSave() { Game::Rogue::SaveManager::ClearCurrent(); }

void RunCmds::LoadNewMapCommand(int index) {
  // Without a run the load is skipped with no log line, yet the console still closes.
  if (auto* run = Game::Rogue::RogueManager::Instance()) run->LoadNewMap(index);
  CloseConsole();
}

}  // namespace Game::ConsoleCmds
