// Our own small binding of Lua 5.4 for scripts that come with the content and
// may be edited by anyone: a sandboxed state that runs text chunks, reads and
// writes table fields, calls script functions and lets the script call
// functions of ours, grouped under a global table.
//
// Scripts are outside input, so the state is closed off and bounded:
// - only the base, string, table and math libraries are open, and from the base
//   library the loaders (dofile, loadfile, load) are taken out: no files, no
//   native code, no precompiled chunks; print writes to the game's log;
// - chunks are loaded as text only;
// - every run and call has an instruction budget; a script that goes past it
//   (a loop that never ends) is stopped with an error, even through pcall;
// - the memory the script may hold is capped;
// - every run and call is protected: a script error comes back as the call's
//   error text, never as a crash, and field reads never run metamethods.
// Lua values cross as LuaValue; tables and functions as LuaRef, a reference that
// the last copy releases.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

class LuaState;

// A reference to a table or function of one state. Copies share it; the last
// one releases it. It reads as none once its state is gone.
class LuaRef {
 public:
  LuaRef() = default;
  bool Valid() const;

 private:
  friend class LuaState;
  struct Slot;
  std::shared_ptr<Slot> slot_;
};

enum class LuaType { Nil, Boolean, Integer, Number, String, Table, Function, Other };

struct LuaValue {
  LuaType type = LuaType::Nil;
  bool boolean = false;
  long long integer = 0;
  double number = 0;
  std::string text;
  LuaRef ref;  // a table or function

  static LuaValue Nil() { return {}; }
  static LuaValue Bool(bool value);
  static LuaValue Int(long long value);
  static LuaValue Num(double value);
  static LuaValue Str(std::string value);
  static LuaValue Table(LuaRef table);

  bool IsNil() const { return type == LuaType::Nil; }
  bool IsTable() const { return type == LuaType::Table; }
  bool IsFunction() const { return type == LuaType::Function; }
  bool IsString() const { return type == LuaType::String; }
  bool IsBool() const { return type == LuaType::Boolean; }
  // An integer, or a float with an integral value.
  bool IsInteger() const;
  long long AsInteger() const;
  // The Lua type name ("nil", "boolean", "number", "string", "table", "function", "userdata").
  const char* TypeName() const;
};

struct LuaCallResult {
  bool ok = false;
  std::string error;  // Lua's message when not ok
  std::vector<LuaValue> values;
};

// Thrown by a registered function for a wrong argument; the script sees it as an error.
class LuaArgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of a call from the script into a registered function. The
// typed reads throw LuaArgError with Lua's usual wording
// ("bad argument #2 to 'GainCards' (number expected, got string)").
class LuaArgs {
 public:
  LuaArgs(std::string functionName, std::vector<LuaValue> values)
      : name_(std::move(functionName)), values_(std::move(values)) {}
  std::size_t Count() const { return values_.size(); }
  // Nil past the end.
  const LuaValue& At(std::size_t index) const;
  long long Int(std::size_t index) const;
  // A string, or none for nil (an optional text).
  std::string OptionalString(std::size_t index) const;
  const std::string& Name() const { return name_; }
  [[noreturn]] void Fail(std::size_t index, const std::string& expected) const;

 private:
  std::string name_;
  std::vector<LuaValue> values_;
};

using LuaFunction = std::function<std::vector<LuaValue>(LuaState&, const LuaArgs&)>;

struct LuaLimits {
  std::size_t memoryBytes = 64u << 20;
  // Virtual machine instructions per run or call.
  long long instructions = 20'000'000;
};

class LuaState {
 public:
  explicit LuaState(LuaLimits limits = {});
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // Loads the text as a chunk of that name (errors read "name:line: message")
  // and runs it; its results are returned.
  LuaCallResult Run(std::string_view text, const std::string& chunkName);
  LuaCallResult Call(const LuaRef& function, const std::vector<LuaValue>& args);

  LuaValue Global(const std::string& name);
  // Raw reads and writes: no metamethod of the script runs. A ref that is no
  // table of this state reads nil and takes no write.
  LuaValue Get(const LuaRef& table, const std::string& key);
  LuaValue Get(const LuaRef& table, long long index);
  void Set(const LuaRef& table, const std::string& key, const LuaValue& value);
  LuaRef NewTable();

  // Makes `function` callable from the script as tableName.functionName.
  void Register(const std::string& tableName, const std::string& functionName, LuaFunction function);

  // References of this state held on our side, for tests of their release.
  std::size_t HeldReferences() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::script
