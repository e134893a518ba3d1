// The pointer of a table scene: what stands on its layer (offered cards, the
// picker's cards and page buttons, slots, the chest) hears the pointer enter,
// leave and click it, as canvas widgets do. The click goes through the input
// gate, so not while a panel holds a handle.
#pragma once
#include "engine/Behaviour.h"
#include "framework/input/RayDetector.h"

namespace Game::Scene {

class TablePointer : public engine::Behaviour {
 public:
  static constexpr const char* Layer = "TableClick";

  // Puts the object on the layer the table pointer sees.
  static void MakePointable(engine::GameObject& object);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  Quillmoor::RayDetector detector_;
};

}  // namespace Game::Scene
