// A conditional edge of a NonMonoFSM, as Transition is for MonoFSM.
#pragma once
#include <functional>
#include <typeindex>
#include <utility>

namespace Quillmoor::FSM {

class NonMonoTransition {
 public:
  NonMonoTransition(std::type_index fromType, std::type_index toType, std::function<bool()> condition)
      : FromType(fromType), ToType(toType), Condition(std::move(condition)) {}

  std::type_index FromType;
  std::type_index ToType;
  std::function<bool()> Condition;
  std::function<void()> OnTransitionEnd;
};

}  // namespace Quillmoor::FSM
