// The persistent host of delayed actions and of routines that must outlive the
// object that started them (a card destroyed mid-effect, a scene being left).
// The first one made lives for the whole program; later copies destroy themselves.
#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Quillmoor {

class GameManager : public engine::Behaviour {
 public:
  static GameManager* Instance() { return instance_.Get(); }

  // The global time scale applied when the manager is created.
  float TimeScale = 1.0f;

  int ExecutionOrder() const override { return -100; }
  void Awake() override;

  // Runs todo after delayTime seconds of scaled time; no cancellation.
  void Delay(float delayTime, std::function<void()> todo);
  // The same wait as a routine the caller runs itself.
  static engine::Routine DelayCoroutine(float delayTime, std::function<void()> todo);
  // Runs todo on the next frame.
  void WaitToNextFrame(std::function<void()> todo);

 private:
  static engine::Routine NextFrameRoutine(std::function<void()> todo);
  static inline engine::Ref<GameManager> instance_;
};

}  // namespace Quillmoor
