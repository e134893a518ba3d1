// Console commands on the run itself: save it now, delete its save, load
// another map. Without a run manager (the main menu) they log and do nothing.
#pragma once

namespace Game::ConsoleCmds {

class RunCmds {
 public:
  // "Save Current": the run saved with the current scene and nothing else.
  static void SaveCMd();
  // "Save Clear": the run's save deleted.
  static void ClearSave();
  // "LoadNewMap": the map of that index, then the console closes.
  static void LoadNewMapCommand(int index);
};

}  // namespace Game::ConsoleCmds
