// The common start of a skill card's effect, shared by the targeting bases:
// pay, hold the input gate under a handle so no other play starts while the
// effect runs, and send the played card off (to the discard pile, or gone when
// exhausted) without waiting, so listeners hear the use, then the played card's
// removal, then the effect. The handle goes back when the guard goes, also when
// the effect routine is ended early.
#pragma once
#include <string>

namespace Game::Cards::Usage {

class CardUsage;

class EffectHandle {
 public:
  explicit EffectHandle(std::string handleName);
  ~EffectHandle();
  EffectHandle(const EffectHandle&) = delete;
  EffectHandle& operator=(const EffectHandle&) = delete;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Starts the removal of the played card's object; taken after the cost is paid
// and the handle held.
void SendOffPlayedCard(CardUsage& usage);

}  // namespace Game::Cards::Usage
