// One found console command: the words it is typed with and the operation they
// call. The word tree keeps the operation alive as long as it holds the command.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

class Command {
 public:
  Command(std::string commandName, std::shared_ptr<const MethodInfo> method)
      : name(std::move(commandName)), methodInfo(std::move(method)) {}

  const std::string& GetName() const { return name; }
  const std::shared_ptr<const MethodInfo>& GetMethod() const { return methodInfo; }

  std::string name;
  std::shared_ptr<const MethodInfo> methodInfo;
};

}  // namespace Quillmoor::SimpleConsole
