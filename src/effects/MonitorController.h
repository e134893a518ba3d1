// The desk framing's monitors; the one the player looks at is forgotten after
// the first scene has loaded.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Game::Desk {

class MonitorController : public engine::Behaviour {
 public:
  static MonitorController* Current() { return current_.Get(); }
  static void Init() { current_.Reset(); }

 private:
  static inline engine::Ref<MonitorController> current_;
};

}  // namespace Game::Desk
