// A conditional edge of a state machine: from one state class to another when its
// condition holds at a tick, with an optional callback once the switch is made.
#pragma once
#include <functional>
#include <typeindex>
#include <utility>

namespace Quillmoor::FSM {

class Transition {
 public:
  Transition(std::type_index fromType, std::type_index toType, std::function<bool()> condition)
      : FromType(fromType), ToType(toType), Condition(std::move(condition)) {}

  std::type_index FromType;
  std::type_index ToType;
  std::function<bool()> Condition;
  std::function<void()> OnTransitionEnd;
};

}  // namespace Quillmoor::FSM
