// A virtual camera is a pose (its object's transform) and a field of view that
// the output camera may take. Of all live ones the highest priority is shown,
// equal priorities going to the most recently enabled, so a state can take the
// view by raising its camera's priority and give it back by lowering it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class VirtualCamera : public Behaviour {
 public:
  VirtualCamera();
  ~VirtualCamera() override;

  // Read and written as an int; every change is counted, so that Live keeps
  // its answer while the live cameras and their priorities stay as they were.
  class Priority {
   public:
    Priority(int value) : value_(value) {}
    Priority(const Priority& other) = default;
    Priority& operator=(int value) {
      if (value != value_) {
        value_ = value;
        ++priorityChanges_;
      }
      return *this;
    }
    Priority& operator=(const Priority& other) { return *this = other.value_; }
    operator int() const { return value_; }

   private:
    int value_;
  };
  Priority priority = 10;
  float fieldOfView = 60.0f;

  void OnEnable() override;

  // The camera to show now; none when no virtual camera is live.
  static VirtualCamera* Live();
  static const std::vector<VirtualCamera*>& All();

 private:
  uint64_t enabledSequence_ = 0;
  static inline uint64_t priorityChanges_ = 0;
};

}  // namespace engine
