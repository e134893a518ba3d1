// The opponent's speech as the first boss touches it: the counters that
// throttle lines spoken again and again. The opponent belongs to the events
// subsystem, above the skills, which registers this service at start-up.
#pragma once

namespace Game::Cards::Skill {

class IOpponentLines {
 public:
  virtual ~IOpponentLines() = default;
  // Every throttled line may be spoken at once again.
  virtual void ClearTurnCountMap() = 0;
};

}  // namespace Game::Cards::Skill
