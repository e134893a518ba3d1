/*
 * Runs one typed line in three steps: find the command in the word tree, convert the remaining
 * words, invoke the operation. The first step that fails decides the returned message.
 */
#include "console/CommandExecuter.h"

#include <algorithm>
#include <exception>

#include "console/ArgParser.h"
#include "console/CommandWords.h"

namespace Quillmoor::SimpleConsole {

CommandExecuter& CommandExecuter::Instance() {
  static CommandExecuter executer(CommandMachine::Instance());
  return executer;
}

CommandResult CommandExecuter::Execute(const std::string& input) {
  const std::vector<std::string> words = SplitAtBlanks(input);
  const AdviseTree* leaf = input.empty() ? nullptr : commandMachine.commandAdviseTree.GetLeaf(words, 0);
  if (!leaf || !leaf->Method) return {false, "未知命令: " + input};

  // With Depth 2, "deck add 5" leaves "5" as the argument; the minimum keeps the start iterator
  // within words.
  const size_t first = std::min(words.size(), static_cast<size_t>(leaf->Depth));
  const std::vector<std::string> argWords(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
  ParseResult parsed = ArgParser::ParseArgs(argWords, leaf->Method->parameters);
  if (!parsed.success) return {false, parsed.error};
  try {
    leaf->Method->invoke(parsed.values);
  } catch (const std::exception& e) {
    return {false, std::string("命令执行失败: ") + e.what()};
  } catch (...) {
    return {false, "命令执行失败"};
  }
  return {true, ""};
}

}  // namespace Quillmoor::SimpleConsole
