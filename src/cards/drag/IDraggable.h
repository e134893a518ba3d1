// A card object the player can drag on the table. The battle's drag router and
// swipe reader find it on a card's object by this interface, so the drag
// receivers decide for themselves when a drag is allowed. It lives with the
// cards because the receivers do; the battle names it as its own.
#pragma once

namespace engine {
class GameObject;
}

namespace Game::Cards {

class IDraggable {
 public:
  virtual ~IDraggable() = default;
  virtual engine::GameObject* GetObject() = 0;
  virtual void OnBeginDrag() = 0;
  virtual void OnDrag() = 0;
  virtual void OnEndDrag() = 0;
  virtual bool IsDraggable() = 0;
};

}  // namespace Game::Cards
