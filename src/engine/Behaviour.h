// A component with a life: the engine calls Awake when its object first becomes
// active, OnEnable/OnDisable as it is switched on and off, Start before its first
// Update, Update and LateUpdate once a frame, and OnDestroy when it goes.
// Within a frame behaviours are called by ascending ExecutionOrder, equal orders
// in creation order. A behaviour also hosts routines (see Routine.h).
#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Fixed per class; read once when the behaviour is added.
  virtual int ExecutionOrder() const { return 0; }
  int CachedExecutionOrder() const { return executionOrder_; }

  // Runs the routine to its first suspension now; the routine ends when this
  // behaviour's object is destroyed or deactivated. An inactive host starts nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that has nothing to do every frame leaves these alone: the world
  // calls only the classes that override them (the first call of these, made
  // for a class without its own, takes the class off that phase's list). An
  // override therefore never calls these.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class RoutineScheduler;
  friend struct WorldLists;
  void TrackRoutine(const std::shared_ptr<RoutineTask>& task);

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  int executionOrder_ = 0;  // ExecutionOrder(), read once when added
  // Where this behaviour stands in each of the world's lists (kUnlisted when
  // not in one), so that leaving them costs no search.
  struct ListSlots {
    static constexpr size_t kUnlisted = ~size_t{0};
    size_t added = kUnlisted, update = kUnlisted, lateUpdate = kUnlisted, unstarted = kUnlisted;
  };
  ListSlots slots_;
  unsigned long long sequence_ = 0;
  std::vector<std::weak_ptr<RoutineTask>> routines_;
};

}  // namespace engine
