/*
 * Turns a caught exception into one error line, rethrowing it locally to reach its message.
 */
#include "framework/event/ListenerFailure.h"

#include <string>

#include "engine/Log.h"

namespace Quillmoor {

void LogListenerFailure(std::string_view owner, std::string_view subject, std::exception_ptr error) {
  // Remains the reason for a null pointer or a thrown value not derived from std::exception.
  std::string reason = "unknown error";
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
  }
  std::string line = "[" + std::string(owner) + "] A listener";
  if (!subject.empty()) line += " of " + std::string(subject);
  engine::Log::Error(line + " failed: " + reason);
}

}  // namespace Quillmoor
