// The console's behaviour between its window and its keys: a submitted line is
// echoed in grey, run, its error (if any) shown in red, kept in the history and
// the input cleared; Tab completes the word being typed; Up and Down recall
// earlier lines; every change of the input text refreshes the proposals.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "console/CommandExecuter.h"
#include "console/CommandMachine.h"
#include "console/CommmandHistory.h"
#include "console/IConsoleInput.h"
#include "console/IConsoleRenderer.h"
#include "console/InputAdviser.h"
#include "console/MessageData.h"

namespace Quillmoor::SimpleConsole {

class ConsoleController {
 public:
  using MessageBuildFunc = std::function<std::string(const MessageData&)>;

  // Over the shared command machine unless another is given.
  ConsoleController(IConsoleRenderer& renderer, std::unique_ptr<IConsoleInput> keys, MessageBuildFunc buildMessage,
                    CommandMachine& machine = CommandMachine::Instance());

  bool IsEnable() { return consoleRenderer.IsEnable(); }
  void Show() { consoleRenderer.Show(); }
  void Hide() { consoleRenderer.Hide(); }
  void Update();
  void Submit();
  void TabComplement();
  void OnTextChange(const std::string& input);
  void Output(const std::string& str) { Output(str, "#FFFFFF"); }
  void Output(const std::string& str, const std::string& colorStr);
  void Clear() { consoleRenderer.Clear(); }

  IConsoleRenderer& consoleRenderer;
  std::unique_ptr<IConsoleInput> input;
  MessageBuildFunc messageBuildFunc;
  InputAdviser adviser;
  int maxSuggestionCount = 20;
  CommmandHistory commandHistory;

 private:
  CommandExecuter executer_;
};

}  // namespace Quillmoor::SimpleConsole
