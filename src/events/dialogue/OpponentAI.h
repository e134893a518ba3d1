// The opponent's speech, as far as the battle needs it yet: the counters that
// throttle lines spoken again and again, one per dialogue, kept for the whole
// program run. The first boss clears them when it appears, so every throttled
// line may be spoken at once again.
#pragma once
#include <map>
#include <string>

namespace Game::Dialog {

class OpponentAI {
 public:
  // Dialogue name -> turns it has waited since it was last spoken.
  static std::map<std::string, int>& TurnCountMap() { return turnCountMap_; }
  static void ClearTurnCountMap() { turnCountMap_.clear(); }

 private:
  static inline std::map<std::string, int> turnCountMap_;
};

}  // namespace Game::Dialog
