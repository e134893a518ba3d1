/*
 * Demangles type names through the C++ ABI, falling back to the raw name on failure.
 */
#include "framework/event/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quillmoor {

std::string TypeName(std::type_index type) {
  int status = 0;
  // The returned buffer comes from malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Quillmoor
