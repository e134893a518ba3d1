// The opponent's speech, as far as the battle needs it yet: the counters that
// throttle lines spoken again and again, one per dialogue, kept for the whole
// program run. The first boss clears them when it appears, so every throttled
// line may be spoken at once again, through the IOpponentLines service.
#pragma once
#include <map>
#include <string>

#include "framework/Service.h"
#include "skills/IOpponentLines.h"

namespace Game::Dialog {

class OpponentAI : public Game::Cards::Skill::IOpponentLines {
 public:
  // Registers the program's opponent as the boss's service; once at start-up.
  static void RegisterService() {
    static OpponentAI opponent;
    Quillmoor::Service<Game::Cards::Skill::IOpponentLines>::Register(&opponent);
  }
  void ClearTurnCountMap() override { turnCountMap_.clear(); }

  // Dialogue name -> turns it has waited since it was last spoken.
  static std::map<std::string, int>& TurnCountMap() { return turnCountMap_; }

 private:
  static std::map<std::string, int> turnCountMap_;
};

}  // namespace Game::Dialog
