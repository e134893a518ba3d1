// Reusable scene objects kept by template name under one root object
// "ObjectPool", so that often-made objects (texts, effects) are not rebuilt.
#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace Quillmoor {

class ObjectPool {
 public:
  static ObjectPool& Instance();

  // An active object made from the template, reused when one is pooled.
  engine::GameObject* GetObject(const engine::Template& source);
  // Deactivates the object and files it under its name without "(Clone)".
  void PushObject(engine::GameObject* object);

 private:
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> objectPool_;
  engine::Ref<engine::GameObject> pool_;
};

}  // namespace Quillmoor
