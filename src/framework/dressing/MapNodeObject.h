// A highlight by material value on one renderer: "_Bias" goes to 1 while
// highlighted and back to what it was. Reached only from authored bindings.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

class MapNodeObject : public engine::Behaviour {
 public:
  static constexpr const char* BiasProperty = "_Bias";

  // The object's own renderer when none is given.
  engine::Ref<engine::Renderer> m_Renderer;
  float originBias = 0.0f;

  void Start() override;
  void HighLight();
  void DisableHighLight();
};
