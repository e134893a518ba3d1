// Base of everything attached to a game object. Each component class gets a
// small number the first time one of its objects is looked up, and each lookup
// type keeps, per number, where its part of such an object lies: finding a
// component by type costs an array read instead of a chain of dynamic_casts.
#pragma once
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
// The number of a component class, handed out in the order classes are first seen.
// Numbers and offsets are facts of the program's classes, the same after any
// fresh start, so they are kept off the reset list: numbers handed out anew
// would no longer match the offsets each lookup type has kept.
int ComponentClassIndex(const std::type_info& type);
}  // namespace detail

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  // Counts a change of this component on its object's branch (Transform::NoteChange).
  void NoteChange() const;
  // Counts a change of what this component shows or how big it is (Transform::NoteResize).
  void NoteResize() const;

  // The number of this object's own class (detail::ComponentClassIndex).
  int ClassIndex() const {
    if (classIndex_ < 0) classIndex_ = detail::ComponentClassIndex(typeid(*this));
    return classIndex_;
  }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, kept here as it is asked for so often
  mutable int classIndex_ = -1;
};

namespace detail {
// Per lookup type, by class number: where the T lies in such an object, or one
// of the marks below. Constant-initialised, so a lookup reads it without the
// check a function's own static would make first.
template <class T>
inline std::vector<std::ptrdiff_t> componentOffsets;
constexpr std::ptrdiff_t kOffsetUnknown = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::ptrdiff_t kOffsetNone = std::numeric_limits<std::ptrdiff_t>::min();

// The first lookup of a T in a class: asks dynamic_cast and keeps the answer.
template <class T>
[[gnu::noinline]] T* FirstComponentCast(Component* component, size_t index) {
  std::vector<std::ptrdiff_t>& offsets = componentOffsets<std::remove_const_t<T>>;
  if (index >= offsets.size()) offsets.resize(index + 1, kOffsetUnknown);
  T* cast = dynamic_cast<T*>(component);
  offsets[index] = cast ? reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) -
                              reinterpret_cast<char*>(component)
                        : kOffsetNone;
  return cast;
}
}  // namespace detail

// The component as a T (a class or an interface it implements), or none: what
// dynamic_cast<T*> gives, asked of the class only once. Small enough to be
// inlined where it is asked: the first ask of a class goes out of line.
template <class T>
inline T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  const std::vector<std::ptrdiff_t>& offsets = detail::componentOffsets<std::remove_const_t<T>>;
  const size_t index = static_cast<size_t>(component->ClassIndex());
  const std::ptrdiff_t offset = index < offsets.size() ? offsets[index] : detail::kOffsetUnknown;
  if (offset == detail::kOffsetUnknown) return detail::FirstComponentCast<T>(component, index);
  if (offset == detail::kOffsetNone) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace engine
