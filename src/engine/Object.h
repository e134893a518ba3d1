// Weak handles to engine objects. A destroyed object reads as gone through every
// Ref that points at it, never as a dangling pointer: each object owns a small
// shared life record that outlives it.
#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;

struct ObjectLife {
  Object* object = nullptr;
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this, true})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; life_->object = nullptr; }

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  // True once Destroy was asked for (the object still works until the frame ends).
  bool IsDestroyRequested() const { return destroyRequested_; }

 protected:
  friend class World;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->Life() : nullptr), object_(object) {}
  template <class U>
  Ref(const Ref<U>& other) : life_(other.LifeRecord()), object_(other.RawPointer()) {}

  T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { life_.reset(); object_ = nullptr; }

  const std::shared_ptr<ObjectLife>& LifeRecord() const { return life_; }
  T* RawPointer() const { return object_; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* object_ = nullptr;
};

}  // namespace engine
