// An object that runs a command's routine on itself and tells when it dies, so
// that a command sequence goes on when the object is destroyed half-way. The card
// driver is the one in the game.
#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Multicast.h"

namespace Quillmoor::Cmd {

class ICoroutineDriver {
 public:
  virtual ~ICoroutineDriver() = default;
  virtual engine::Coroutine StartDriverCoroutine(engine::Routine todo) = 0;
  // Raised from the implementing object's destruction.
  virtual Multicast& OnDriverDestry() = 0;
  // The engine object behind the driver, if it is one: lets a command see that
  // its driver was already destroyed before it starts.
  virtual engine::Object* DriverObject() { return nullptr; }
};

}  // namespace Quillmoor::Cmd
