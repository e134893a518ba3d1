// The plain toggle of a console object: back-quote shows it and takes the input
// handle "Console" while nothing else holds the input, and back-quote under
// that handle gives the handle back and hides it. It leaves the console's text
// and messages alone.
#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Quillmoor::SimpleConsole {

class GameConsoleController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> consoleGameObject;

  void Start() override;
  void Update() override;
};

}  // namespace Quillmoor::SimpleConsole
