// The mark that makes an operation a console command: the command's words,
// separated by single blanks ("deck add", "win"). Only static operations can be
// commands; they are marked by registering them in the command collection.
#pragma once
#include <string>

namespace Quillmoor::SimpleConsole {

struct CommandAttribute {
  std::string name;
};

}  // namespace Quillmoor::SimpleConsole
