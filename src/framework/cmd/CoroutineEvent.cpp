/*
 * Runs one listener's routine to its end and catches what it throws, so the listeners after it
 * still run.
 */
#include "framework/cmd/CoroutineEvent.h"

namespace Quillmoor::Cmd::detail {

engine::Routine AwaitListener(const char* owner, engine::Routine returned) {
  if (returned.IsEmpty()) {
    co_await engine::NextFrame{};
    co_return;
  }
  try {
    co_await returned;
  } catch (...) {
    LogListenerFailure(owner, "", std::current_exception());
  }
}

}  // namespace Quillmoor::Cmd::detail
