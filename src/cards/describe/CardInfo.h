// The hover target of anything that describes itself: put beside an
// IDescriberMessage component (a card object, a canvas card, an item icon), it
// shows that component's lines in the scene's shared main window while the
// pointer is over it. The hover checker of the interface finds it (IHoverable)
// on the object under the pointer or on one of its parents. A disabled CardInfo
// opens nothing: a reward card lying face down, a card not yet in the hand.
#pragma once
#include <glm/glm.hpp>

#include "cards/describe/IDescriber.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Game::UI {

class IDescriberMessage;

class IHoverable {
 public:
  virtual ~IHoverable() = default;
  virtual void OnPointerEnter() = 0;
  virtual void OnPointerExit() = 0;
};

class CardInfo : public engine::Behaviour, public IHoverable {
 public:
  // Beside the follow target, so the window never covers what it describes.
  static inline const glm::vec3 ExtraOffset{0.12f, 0.0f, 0.0f};

  IDescriberMessage* imessage = nullptr;
  // What the window follows; the object itself when none.
  TransformRef target;
  float Scale = 1.0f;
  glm::vec3 offset{0.0f};

  bool IsEnable() const { return isEnable_; }
  void SetIsEnable(bool value) { isEnable_ = value; }

  void Awake() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnDestroy() override;

 private:
  engine::Transform* FollowTarget();
  bool isEnable_ = true;
};

}  // namespace Game::UI
