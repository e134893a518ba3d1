// Global settings made once before the first scene (frame rate), and the reset
// of the battle counters and input handles shared by start-up, a run's start,
// a battle's exit and every scene load.
#pragma once

namespace Quillmoor {

class GameGlobalConfigSet {
 public:
  static void Init();
  static void ClearStaticValue();
};

}  // namespace Quillmoor
