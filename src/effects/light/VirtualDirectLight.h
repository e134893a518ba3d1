// A light that lights nothing itself: when it starts it switches its own light
// off and lends its placement, colour and intensity to the scene's one real
// light through VirtualLightManager. The one started last wins.
#pragma once
#include "engine/Behaviour.h"

namespace engine {
class Light;
}

namespace VirtualLight {

class VirtualDirectLight : public engine::Behaviour {
 public:
  engine::Light* Light() const { return _light; }
  void Start() override;

 private:
  engine::Light* _light = nullptr;
};

}  // namespace VirtualLight
