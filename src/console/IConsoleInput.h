// The console's keys as its controller reads them, so another input source can
// take their place: each reads whether its key went down in this frame.
#pragma once

namespace Quillmoor::SimpleConsole {

class IConsoleInput {
 public:
  virtual ~IConsoleInput() = default;
  virtual bool Submit() = 0;
  virtual bool Complement() = 0;
  virtual bool HistoryUp() = 0;
  virtual bool HistoryDown() = 0;
};

}  // namespace Quillmoor::SimpleConsole
