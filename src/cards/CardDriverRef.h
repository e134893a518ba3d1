// A weak handle to anything that can be hit. A hit record keeps its attacker and
// its target through this, so a card whose object was destroyed while a hurt or
// death routine waited reads as gone instead of being reached through a freed
// pointer.
#pragma once
#include <cstddef>
#include <memory>

namespace Game::Cards {

class ICardDriver;
class CardDriver;

// Shared by a hittable object and every handle to it; the object clears it when it goes.
struct CardDriverLife {
  ICardDriver* driver = nullptr;
};

class CardDriverRef {
 public:
  CardDriverRef() = default;
  CardDriverRef(std::nullptr_t) {}
  CardDriverRef(ICardDriver* driver);

  // The object, or none once it was destroyed.
  ICardDriver* Get() const { return life_ ? life_->driver : nullptr; }
  // The object as a card driver on the board, or none (gone, or not a card driver).
  CardDriver* AsCardDriver() const;
  ICardDriver* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ICardDriver* other) const { return Get() == other; }
  bool operator==(const CardDriverRef& other) const { return Get() == other.Get(); }

 private:
  std::shared_ptr<const CardDriverLife> life_;
};

}  // namespace Game::Cards
