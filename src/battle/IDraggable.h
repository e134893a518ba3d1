// A card object the player can drag on the board. The drag router and the swipe
// reader find it on a card's object by this interface, so the drag receivers
// decide for themselves when a drag is allowed.
#pragma once

namespace engine {
class GameObject;
}

namespace Game::Scene::Battle {

class IDraggable {
 public:
  virtual ~IDraggable() = default;
  virtual engine::GameObject* GetObject() = 0;
  virtual void OnBeginDrag() = 0;
  virtual void OnDrag() = 0;
  virtual void OnEndDrag() = 0;
  virtual bool IsDraggable() = 0;
};

}  // namespace Game::Scene::Battle
