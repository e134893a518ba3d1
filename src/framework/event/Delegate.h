// A callable with an identity, so that a listener can be found and removed again:
// C++ callables cannot be compared, so a Delegate compares by its key, the object
// it is bound to and the operation. Bind<&Class::Method>(object) makes that key
// from a member function; a Delegate made from a plain callable gets a key of its
// own that all its copies share. The event centres and the frame-stepped events
// take their listeners as Delegates.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"

namespace Quillmoor {

struct ListenerKey {
  const void* target = nullptr;
  const void* operation = nullptr;
  friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

// One address per member function: the "operation" half of a bound key.
template <auto Method>
inline constexpr char kOperationTag = 0;

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // A listener of its own: only copies of this Delegate are the same listener.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, F&, A...>)
  Delegate(F&& callable) : function_(Make(std::forward<F>(callable))) {
    key_.operation = function_.get();
  }

  // A listener that is the same as every other Delegate with this key.
  template <class F>
  Delegate(ListenerKey key, F&& callable) : key_(key), function_(Make(std::forward<F>(callable))) {}

  const ListenerKey& Key() const { return key_; }
  bool IsSameAs(const Delegate& other) const { return function_ && other.function_ && key_ == other.key_; }
  explicit operator bool() const { return function_ && *function_; }

  R operator()(A... args) const { return (*function_)(std::forward<A>(args)...); }

 private:
  template <class F>
  static std::shared_ptr<const Function> Make(F&& callable) {
    Function function(std::forward<F>(callable));
    if (!function) return nullptr;
    return std::make_shared<const Function>(std::move(function));
  }

  ListenerKey key_;
  std::shared_ptr<const Function> function_;
};

// A member function bound to an object; converts to any Delegate it can serve.
template <auto Method, class Obj>
class BoundMethod {
 public:
  explicit BoundMethod(Obj* target) : target_(target) {}

  template <class R, class... A>
  operator Delegate<R(A...)>() const {
    Obj* target = target_;
    if (!target) return Delegate<R(A...)>();
    const void* identity = target;
    if constexpr (std::is_polymorphic_v<Obj>) identity = dynamic_cast<const void*>(target);
    const ListenerKey key{identity, &kOperationTag<Method>};
    if constexpr (std::is_base_of_v<engine::Object, Obj>) {
      // A scene object that forgot to remove its listener must not be called after
      // it is gone: its memory is freed then.
      return Delegate<R(A...)>(key, [target, life = target->Life()](A... args) -> R {
        if (!life->alive) {
          engine::Log::Warning("[Delegate] A listener was called after its object was destroyed; it was skipped.");
          return R();
        }
        return std::invoke(Method, target, std::forward<A>(args)...);
      });
    } else if constexpr (requires { target->weak_from_this(); }) {
      // An object owned by shared pointers can be freed while a raise that has
      // already taken its snapshot is still running (a routine raise spans frames):
      // once the last owner lets go it is skipped. Not owned by one: called as is.
      auto owner = target->weak_from_this();
      if (!owner.expired())
        return Delegate<R(A...)>(key, [target, owner = std::move(owner)](A... args) -> R {
          if (owner.expired()) return R();
          return std::invoke(Method, target, std::forward<A>(args)...);
        });
    }
    if constexpr (!std::is_base_of_v<engine::Object, Obj>)
      return Delegate<R(A...)>(key, [target](A... args) -> R { return std::invoke(Method, target, std::forward<A>(args)...); });
  }

 private:
  Obj* target_;
};

template <auto Method, class Obj>
BoundMethod<Method, Obj> Bind(Obj* target) {
  return BoundMethod<Method, Obj>(target);
}

}  // namespace Quillmoor
