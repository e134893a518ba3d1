// Readable C++ names of types for log lines ("Game::Events::GameEvent::..."),
// since typeid names are mangled.
#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quillmoor {

std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
  return TypeName(std::type_index(typeid(T)));
}

}  // namespace Quillmoor
