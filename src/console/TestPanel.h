// The developer's test panel: three operations bound to its buttons, reached
// from nowhere else. Clearing the input frees every held input handle; the event
// button shows the "graffiti_commission" event without its conditions.
#pragma once
#include "engine/Behaviour.h"

namespace Game::ConsoleCmds {

class TestPanel : public engine::Behaviour {
 public:
  static constexpr const char* TestEventId = "graffiti_commission";

  void ClearInput();
  void TESTEvent();
  void OpenSetting();
};

}  // namespace Game::ConsoleCmds
