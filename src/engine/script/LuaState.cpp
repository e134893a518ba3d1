/*
 * Runs script text and functions in one Lua state, copying plain values across the border and
 * holding tables and functions through registry references. A run or call ends in ProtectedCall,
 * which arms the instruction hook, turns the memory cap on through inScript and reads the results
 * off the Lua stack. A script's call to a registered function arrives in CallNative, which does
 * the reverse: arguments are read, the function runs, and its results are pushed or its exception
 * becomes a Lua error. The state and its references share a Life, so either may go first. Each
 * public call leaves the Lua stack as high as it found it.
 */
#include "engine/script/LuaState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "engine/Log.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace engine::script {

namespace {

// Instructions between two looks of the budget hook.
constexpr int kHookStride = 1000;
// Hook hands this to luaL_error as the format string, so it must not hold a percent sign.
constexpr const char* kBudgetError = "script stopped: it ran past its instruction budget";

// Outlives the state for as long as a reference still points to it. `held` counts the slots that
// occupy a registry entry.
struct Life {
  bool alive = true;
  std::size_t held = 0;
};

}  // namespace

// One registry entry, shared by the copies of a LuaRef. The destructor runs with the last copy;
// when the state is closed by then, L dangles and the entry is gone with it, so nothing is
// touched.
struct LuaRef::Slot {
  lua_State* L = nullptr;
  int ref = LUA_NOREF;
  std::shared_ptr<Life> life;
  ~Slot() {
    if (life && life->alive) {
      luaL_unref(L, LUA_REGISTRYINDEX, ref);
      --life->held;
    }
  }
};

bool LuaRef::Valid() const { return slot_ && slot_->life && slot_->life->alive; }

// Lua keeps the address of this object as its allocator's user data, so it must not move while the
// state is open.
struct LuaState::Impl {
  // What the closure of a registered function points to through its light userdata.
  struct Native {
    LuaState* owner;
    std::string name;
    LuaFunction function;
  };

  lua_State* L = nullptr;
  LuaLimits limits;
  std::shared_ptr<Life> life = std::make_shared<Life>();
  // A deque because push_back leaves earlier elements where they are; the closures keep raw
  // pointers to them. Entries stay until the state is destroyed, as a script may have stored a
  // function that was since registered anew.
  std::deque<Native> natives;
  std::size_t used = 0;
  // The caps hold only while script code runs; our own work on the state (and
  // the functions it calls into) is never refused memory half way.
  bool inScript = false;
  // Instructions counted since the run began, in steps of kHookStride.
  long long ticks = 0;
  bool overBudget = false;

  // Lua's allocator: a new size of zero frees, anything else behaves like realloc.
  static void* Allocate(void* ud, void* ptr, size_t oldSize, size_t newSize) {
    auto* self = static_cast<Impl*>(ud);
    // For a new block Lua passes a code for the kind of object in oldSize, not a size, so it must
    // not be counted.
    const std::size_t old = ptr ? oldSize : 0;
    if (newSize == 0) {
      self->used -= old;
      std::free(ptr);
      return nullptr;
    }
    // Only growth is checked, so a block can shrink even when the total is above the cap. With a
    // cap of 100 and 90 in use, growing a block from 20 to 35 would make 105 and is refused; Lua
    // then collects garbage and, if that does not help, raises a memory error.
    if (self->inScript && newSize > old && self->used - old + newSize > self->limits.memoryBytes) return nullptr;
    void* block = std::realloc(ptr, newSize);
    // A failed realloc keeps the old block, so the count changes only on success.
    if (block) self->used = self->used - old + newSize;
    return block;
  }

  // Finds the Impl through the allocator's user data, which spares the C callbacks a global.
  static Impl* Of(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<Impl*>(ud);
  }

  // Runs once per kHookStride instructions, so an overrun is noticed at the next look and not at
  // the exact instruction. With a limit of 20,000,000 the look at that count still passes, and the
  // one at 20,001,000 stops the script.
  static void Hook(lua_State* L, lua_Debug*) {
    Impl* self = Of(L);
    if (!self->overBudget) {
      self->ticks += kHookStride;
      if (self->ticks <= self->limits.instructions) return;
      self->overBudget = true;
      // From now on every instruction fails, so a pcall in the script cannot
      // catch the stop and go on looping.
      lua_sethook(L, &Hook, LUA_MASKCOUNT, 1);
    }
    luaL_error(L, kBudgetError);
  }

  // Strings and numbers are written as text and other values as their type name, so no __tostring
  // of the script runs. print(1, nil, {}) logs 1, nil and table with tabs between.
  static int Print(lua_State* L) {
    std::string line;
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
      if (i > 1) line += '\t';
      if (lua_type(L, i) == LUA_TSTRING || lua_type(L, i) == LUA_TNUMBER) {
        size_t size = 0;
        const char* text = lua_tolstring(L, i, &size);
        line.append(text, size);
      } else {
        line += luaL_typename(L, i);
      }
    }
    Log::Info("[Lua] " + line);
    return 0;
  }

  static int CallNative(lua_State* L);

  // Pushes exactly one value whatever the input, since callers count on it for argument and result
  // counts. Values that cannot cross, such as Other or a dead reference, become nil.
  void Push(const LuaValue& value) {
    switch (value.type) {
      case LuaType::Boolean: lua_pushboolean(L, value.boolean); return;
      case LuaType::Integer: lua_pushinteger(L, value.integer); return;
      case LuaType::Number: lua_pushnumber(L, value.number); return;
      case LuaType::String: lua_pushlstring(L, value.text.data(), value.text.size()); return;
      case LuaType::Table:
      case LuaType::Function:
        // A registry index means something only in its own state; in another it could name an
        // unrelated value.
        if (value.ref.Valid() && value.ref.slot_->L == L) {
          lua_rawgeti(L, LUA_REGISTRYINDEX, value.ref.slot_->ref);
          return;
        }
        break;
      default: break;
    }
    lua_pushnil(L);
  }

  // Callers pass the index of a table or function. luaL_ref pops what it stores, so a copy is
  // pushed first and the stack ends as it was. The registry entry keeps the object from being
  // collected.
  LuaRef MakeRef(int index) {
    lua_pushvalue(L, index);
    LuaRef ref;
    ref.slot_ = std::make_shared<LuaRef::Slot>();
    ref.slot_->L = L;
    ref.slot_->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    ref.slot_->life = life;
    ++life->held;
    return ref;
  }

  // Leaves the stack unchanged. The two kinds of Lua number stay apart: 3 reads as Integer, 3.0 as
  // Number. A table or function takes a new registry entry on each read, even when it is the same
  // object.
  LuaValue Read(int index) {
    LuaValue value;
    switch (lua_type(L, index)) {
      case LUA_TNIL:
      case LUA_TNONE: break;
      case LUA_TBOOLEAN:
        value.type = LuaType::Boolean;
        value.boolean = lua_toboolean(L, index);
        break;
      case LUA_TNUMBER:
        if (lua_isinteger(L, index)) {
          value.type = LuaType::Integer;
          value.integer = lua_tointeger(L, index);
        } else {
          value.type = LuaType::Number;
          value.number = lua_tonumber(L, index);
        }
        break;
      case LUA_TSTRING: {
        size_t size = 0;
        // The size is taken along because a Lua string may contain zero bytes.
        const char* text = lua_tolstring(L, index, &size);
        value.type = LuaType::String;
        value.text.assign(text, size);
        break;
      }
      case LUA_TTABLE:
        value.type = LuaType::Table;
        value.ref = MakeRef(index);
        break;
      case LUA_TFUNCTION:
        value.type = LuaType::Function;
        value.ref = MakeRef(index);
        break;
      default: value.type = LuaType::Other; break;
    }
    return value;
  }

  // Pushes the table behind the ref; false (nothing pushed) when it is none.
  bool PushTable(const LuaRef& table) {
    if (!table.Valid() || table.slot_->L != L) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, table.slot_->ref);
    if (lua_type(L, -1) == LUA_TTABLE) return true;
    lua_pop(L, 1);
    return false;
  }

  // A script can raise any value as an error: error({}) gives "(error object is a table value)".
  std::string ErrorText(int index) {
    const int type = lua_type(L, index);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return std::string(text, size);
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
  }

  // Runs the function on the top of the stack (under its `argc` arguments) in
  // protected mode with a fresh budget.
  LuaCallResult ProtectedCall(int argc) {
    // The height below the function: with 5 values on the stack and 2 arguments, base is 2. Both
    // ways out cut the stack back to it.
    const int base = lua_gettop(L) - argc - 1;
    ticks = 0;
    overBudget = false;
    lua_sethook(L, &Hook, LUA_MASKCOUNT, kHookStride);
    inScript = true;
    const int status = lua_pcall(L, argc, LUA_MULTRET, 0);
    // The cap goes off before the results are read, because making references allocates in the
    // registry, where a refusal could find no protected call around it.
    inScript = false;
    lua_sethook(L, nullptr, 0, 0);
    LuaCallResult result;
    if (status != LUA_OK) {
      result.error = ErrorText(-1);
      if (status == LUA_ERRMEM) result.error = "script stopped: not enough memory";
      lua_settop(L, base);
      return result;
    }
    result.ok = true;
    const int top = lua_gettop(L);
    for (int i = base + 1; i <= top; ++i) result.values.push_back(Read(i));
    lua_settop(L, base);
    return result;
  }
};

// The one C function behind each registered closure; the upvalue tells which Native to run. C++
// exceptions are caught here so that they do not unwind through Lua's C frames. lua_error in turn
// may leave by a long jump that skips destructors, so objects with destructors live in the inner
// block and the message waits in a plain array.
int LuaState::Impl::CallNative(lua_State* L) {
  auto* native = static_cast<Native*>(lua_touserdata(L, lua_upvalueindex(1)));
  Impl* self = Of(L);
  // Longer messages are cut to 511 characters.
  char error[512] = {0};
  // Stays -1 when something was thrown; 0 is a success without results.
  int results = -1;
  {
    // The registered function is our own code, so the cap is off while it runs and then returns to
    // what it was.
    const bool wasInScript = self->inScript;
    self->inScript = false;
    try {
      std::vector<LuaValue> args;
      const int n = lua_gettop(L);
      for (int i = 1; i <= n; ++i) args.push_back(self->Read(i));
      std::vector<LuaValue> out = native->function(*native->owner, LuaArgs(native->name, std::move(args)));
      // Lua takes the topmost values, as many as the returned count, as results; the arguments
      // below them are dropped.
      for (const LuaValue& value : out) self->Push(value);
      results = static_cast<int>(out.size());
    } catch (const std::exception& e) {
      std::snprintf(error, sizeof error, "%s", e.what());
    } catch (...) {
      std::snprintf(error, sizeof error, "%s failed", native->name.c_str());
    }
    self->inScript = wasInScript;
  }
  if (results >= 0) return results;
  // Puts the chunk name and line of the calling script in front of the message, where Lua knows
  // them.
  luaL_where(L, 1);
  lua_pushstring(L, error);
  lua_concat(L, 2);
  return lua_error(L);
}

LuaValue LuaValue::Bool(bool value) {
  LuaValue v;
  v.type = LuaType::Boolean;
  v.boolean = value;
  return v;
}
LuaValue LuaValue::Int(long long value) {
  LuaValue v;
  v.type = LuaType::Integer;
  v.integer = value;
  return v;
}
LuaValue LuaValue::Num(double value) {
  LuaValue v;
  v.type = LuaType::Number;
  v.number = value;
  return v;
}
LuaValue LuaValue::Str(std::string value) {
  LuaValue v;
  v.type = LuaType::String;
  v.text = std::move(value);
  return v;
}
LuaValue LuaValue::Table(LuaRef table) {
  LuaValue v;
  v.type = LuaType::Table;
  v.ref = std::move(table);
  return v;
}

// The bound lies below 2^63 (about 9.22e18), so the cast in AsInteger cannot overflow. 3.0 passes;
// 2.5, infinity and NaN do not.
bool LuaValue::IsInteger() const {
  if (type == LuaType::Integer) return true;
  return type == LuaType::Number && std::isfinite(number) && std::floor(number) == number &&
         std::fabs(number) < 9.0e18;
}

// Gives 0 for whatever is no integer, so callers that must tell the two apart ask IsInteger first,
// as LuaArgs::Int does.
long long LuaValue::AsInteger() const {
  if (type == LuaType::Integer) return integer;
  return IsInteger() ? static_cast<long long>(number) : 0;
}

const char* LuaValue::TypeName() const {
  switch (type) {
    case LuaType::Nil: return "nil";
    case LuaType::Boolean: return "boolean";
    case LuaType::Integer:
    case LuaType::Number: return "number";
    case LuaType::String: return "string";
    case LuaType::Table: return "table";
    case LuaType::Function: return "function";
    default: return "userdata";
  }
}

// The nil is static because a reference to it is returned.
const LuaValue& LuaArgs::At(std::size_t index) const {
  static const LuaValue nil;
  return index < values_.size() ? values_[index] : nil;
}

// The index counts from 0 and the message from 1: index 1 is reported as #2. A nil that was passed
// reads "got nil", a missing argument "got no value".
void LuaArgs::Fail(std::size_t index, const std::string& expected) const {
  throw LuaArgError("bad argument #" + std::to_string(index + 1) + " to '" + name_ + "' (" + expected +
                    " expected, got " + (index < values_.size() ? At(index).TypeName() : "no value") + ")");
}

long long LuaArgs::Int(std::size_t index) const {
  const LuaValue& value = At(index);
  if (!value.IsInteger()) Fail(index, "integer");
  return value.AsInteger();
}

// Nil, a missing argument and an empty string all come back empty. A number is not converted but
// fails.
std::string LuaArgs::OptionalString(std::size_t index) const {
  const LuaValue& value = At(index);
  if (value.IsNil()) return {};
  if (!value.IsString()) Fail(index, "string");
  return value.text;
}

// Impl comes first, since lua_newstate needs its address. The libraries open while inScript is
// false, so the cap does not apply to them.
LuaState::LuaState(LuaLimits limits) : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
  impl_->L = lua_newstate(&Impl::Allocate, impl_.get());
  lua_State* L = impl_->L;
  static const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                       {LUA_STRLIBNAME, luaopen_string},
                                       {LUA_TABLIBNAME, luaopen_table},
                                       {LUA_MATHLIBNAME, luaopen_math}};
  for (const luaL_Reg& library : libraries) {
    // Sets the global and also leaves the library on the stack, hence the pop.
    luaL_requiref(L, library.name, library.func, 1);
    lua_pop(L, 1);
  }
  // Opening the base library defines these names and a print, so they are removed or replaced
  // afterwards.
  for (const char* loader : {"dofile", "loadfile", "load"}) {
    lua_pushnil(L);
    lua_setglobal(L, loader);
  }
  lua_pushcfunction(L, &Impl::Print);
  lua_setglobal(L, "print");
}

// The flag is cleared before closing, so a reference released later leaves the closed state alone.
// Impl is freed after this body, as lua_close still frees memory through it.
LuaState::~LuaState() {
  impl_->life->alive = false;
  lua_close(impl_->L);
}

// The "=" makes Lua show the chunk name as it stands in messages, and "t" refuses precompiled
// chunks. Compiling counts against the memory cap too, and a syntax error returns before anything
// runs.
LuaCallResult LuaState::Run(std::string_view text, const std::string& chunkName) {
  lua_State* L = impl_->L;
  const std::string name = "=" + chunkName;
  impl_->inScript = true;
  const int status = luaL_loadbufferx(L, text.data(), text.size(), name.c_str(), "t");
  impl_->inScript = false;
  if (status != LUA_OK) {
    LuaCallResult result;
    result.error = status == LUA_ERRMEM ? std::string("script stopped: not enough memory") : impl_->ErrorText(-1);
    lua_pop(L, 1);
    return result;
  }
  return impl_->ProtectedCall(0);
}

// Both refusals leave the stack as it was. Only real functions are accepted; a table with a __call
// metamethod is turned down.
LuaCallResult LuaState::Call(const LuaRef& function, const std::vector<LuaValue>& args) {
  lua_State* L = impl_->L;
  if (!function.Valid() || function.slot_->L != L) return {false, "attempt to call an invalid reference", {}};
  lua_rawgeti(L, LUA_REGISTRYINDEX, function.slot_->ref);
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    lua_pop(L, 1);
    return {false, "attempt to call a non-function value", {}};
  }
  for (const LuaValue& arg : args) impl_->Push(arg);
  return impl_->ProtectedCall(static_cast<int>(args.size()));
}

LuaValue LuaState::Global(const std::string& name) {
  lua_State* L = impl_->L;
  lua_pushglobaltable(L);
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, -2);
  LuaValue value = impl_->Read(-1);
  lua_pop(L, 2);
  return value;
}

LuaValue LuaState::Get(const LuaRef& table, const std::string& key) {
  lua_State* L = impl_->L;
  if (!impl_->PushTable(table)) return {};
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  LuaValue value = impl_->Read(-1);
  lua_pop(L, 2);
  return value;
}

LuaValue LuaState::Get(const LuaRef& table, long long index) {
  lua_State* L = impl_->L;
  if (!impl_->PushTable(table)) return {};
  lua_rawgeti(L, -1, index);
  LuaValue value = impl_->Read(-1);
  lua_pop(L, 2);
  return value;
}

// Writing nil removes the field. lua_rawset pops the key and value, which leaves just the table to
// pop.
void LuaState::Set(const LuaRef& table, const std::string& key, const LuaValue& value) {
  lua_State* L = impl_->L;
  if (!impl_->PushTable(table)) return;
  lua_pushlstring(L, key.data(), key.size());
  impl_->Push(value);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

LuaRef LuaState::NewTable() {
  lua_State* L = impl_->L;
  lua_newtable(L);
  LuaRef ref = impl_->MakeRef(-1);
  lua_pop(L, 1);
  return ref;
}

// Functions registered under one table name share that table; a global of that name that is no
// table is replaced by a new one.
void LuaState::Register(const std::string& tableName, const std::string& functionName, LuaFunction function) {
  lua_State* L = impl_->L;
  // Stored before the closure is made, which needs the final address of the entry.
  impl_->natives.push_back({this, functionName, std::move(function)});
  lua_pushglobaltable(L);
  lua_pushlstring(L, tableName.data(), tableName.size());
  lua_rawget(L, -2);
  if (lua_type(L, -1) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    // The stack holds the globals, the new table, the key and a copy of the table, so -4 is the
    // globals, and the new table stays for the function below.
    lua_pushlstring(L, tableName.data(), tableName.size());
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_pushlstring(L, functionName.data(), functionName.size());
  lua_pushlightuserdata(L, &impl_->natives.back());
  lua_pushcclosure(L, &Impl::CallNative, 1);
  lua_rawset(L, -3);
  lua_pop(L, 2);
}

std::size_t LuaState::HeldReferences() const { return impl_->life->held; }

}  // namespace engine::script
