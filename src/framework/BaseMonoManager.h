// Base of the scene-level managers that other code reaches through a static
// Instance. A new manager replaces a live one unless ShouldReplaceOnReloadScene
// is off; a destroyed one simply reads as none.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Quillmoor {

template <class T>
class BaseMonoManager : public engine::Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* manager) { instance_ = manager; }

  bool ShouldReplaceOnReloadScene = true;

  void Awake() override {
    if (!instance_ || ShouldReplaceOnReloadScene) instance_ = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Quillmoor
