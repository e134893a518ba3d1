// The developer console of a scene: back-quote opens it while nothing else holds
// the input, back-quote or Escape closes it. While open it holds the input
// handle "Console", so the game's gated input reads nothing. Every message of
// the game's log is echoed into it (red errors, yellow warnings, white lines)
// unless an ignore rule matches, shown or hidden.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "console/ConsoleController.h"
#include "console/LogIgnorance.h"
#include "framework/BaseMonoManager.h"

namespace Quillmoor::SimpleConsole {

class SimpleConsoleRenderer;

class SimpleConsole : public Quillmoor::BaseMonoManager<SimpleConsole> {
 public:
  static constexpr const char* HandleName = "Console";

  std::unique_ptr<ConsoleController> console;
  // Set when the window is built, before the console wakes.
  SimpleConsoleRenderer* consoleRenderer = nullptr;
  std::vector<LogIgnorance> logIgnoreRules;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenConsole();
  void CloseConsole();
  // The handler of the game's log messages; the stack is not shown.
  void EngineConsoleLog(const std::string& msg, const std::string& stack, LogType type);

 private:
  int logListener_ = 0;
  bool echoing_ = false;
};

}  // namespace Quillmoor::SimpleConsole
