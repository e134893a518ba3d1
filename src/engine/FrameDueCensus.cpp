/*
 * Builds one-line texts that tell which wait or tween makes a frame due. A routine is described by
 * its wait kind and the function and line stored with it, a tween by its demangled class, the
 * object it is linked to and the length of one loop. Nothing here keeps state.
 */
#include "engine/FrameDueCensus.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

const char* KindName(RoutineTask::WaitKind kind) {
  switch (kind) {
    case RoutineTask::WaitKind::None: return "none";
    case RoutineTask::WaitKind::NextFrame: return "next frame";
    case RoutineTask::WaitKind::Seconds: return "seconds";
    case RoutineTask::WaitKind::RealSeconds: return "real seconds";
    case RoutineTask::WaitKind::Until: return "until";
    case RoutineTask::WaitKind::While: return "while";
    case RoutineTask::WaitKind::Task: return "routine ends";
  }
  return "?";
}

// "engine::Routine Game::X::Run(int)" -> "Game::X::Run".
std::string FunctionOf(const char* signature) {
  // The parameter list is cut off before the search for the last space, as the parameters may hold
  // spaces themselves. Text without a space is kept whole.
  std::string text = signature ? signature : "";
  const size_t open = text.find('(');
  if (open != std::string::npos) text.resize(open);
  const size_t space = text.rfind(' ');
  return space == std::string::npos ? text : text.substr(space + 1);
}

std::string SiteOf(const RoutineTask& task) {
  if (task.waitSite.line() == 0) return "?";
  return FunctionOf(task.waitSite.function_name()) + " line " + std::to_string(task.waitSite.line());
}

}  // namespace

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc buffer, hence std::free as the deleter. On failure the mangled
  // name is given instead.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

std::string DescribeWait(const RoutineTask& task) {
  std::string text = std::string("routine ") + KindName(task.waitKind) + ": ";
  // Here the place shown belongs to the awaited routine, not to the one that waits.
  if (task.waitKind == RoutineTask::WaitKind::Task)
    return text + (task.waitTask ? SiteOf(*task.waitTask) + " ended" : "none");
  return text + SiteOf(task);
}

std::string DescribeTween(const tween::Tween& tween) {
  std::string owner = "nothing";
  if (const Object* object = tween.LinkedObject()) {
    if (const auto* go = dynamic_cast<const GameObject*>(object)) owner = go->name();
    else if (const auto* component = dynamic_cast<const Component*>(object)) owner = component->name();
    else owner = ClassName(typeid(*object));
  }
  char length[32];
  std::snprintf(length, sizeof length, "%.2f", tween.LoopDuration());
  return "tween " + ClassName(typeid(tween)) + " of " + owner + " (" + length + " s)";
}

}  // namespace engine
