// The scene's tooltip host as the code below the interface uses it: the shared
// main description window (hand and board cards, marked cells, cell covers) and
// windows of one's own (the board merge's preview of the merged card). The host
// belongs to the interface, far above, and registers itself as this service
// while it is enabled; without one nothing is shown.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "cards/describe/DescriberMessage.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::UI {

// A transform that reads as none once its object is gone.
class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(engine::Transform* transform) : object_(transform ? transform->gameObject() : nullptr) {}
  engine::Transform* Get() const { return object_ ? &object_->transform() : nullptr; }
  engine::Transform* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<engine::GameObject> object_;
};

// A text window of description lines that follows a target.
class IDescriptionWindow {
 public:
  virtual ~IDescriptionWindow() = default;
  // None logs an error and leaves the window as it was.
  virtual void Show(const std::vector<DescriberMessage>* messages) = 0;
  virtual void Show(const DescriberMessage& message) = 0;
  // Follows the target at the offset (fractions of the screen for a canvas
  // target, world units for a world one), placed at once.
  virtual void SetPos(engine::Transform* followTarget, const glm::vec3& offset) = 0;
  virtual void Hide() = 0;
  // Until the next placement sets it again.
  virtual void SetScale(float scale) = 0;
  // Whether it is showing and following this target now.
  virtual bool IsShowingFor(const engine::Transform* target) const = 0;
  virtual engine::GameObject* WindowObject() = 0;
};

// A window that shows one card as a canvas card and follows a target.
class ICardPreviewWindow {
 public:
  virtual ~ICardPreviewWindow() = default;
  virtual void Show(std::shared_ptr<Game::Cards::Card> card) = 0;
  virtual void SetPos(engine::Transform* followTarget, const glm::vec3& offset) = 0;
  virtual void Hide() = 0;
  virtual engine::GameObject* WindowObject() = 0;
};

class IDescriber {
 public:
  virtual ~IDescriber() = default;
  // Made on first use; none without its template.
  virtual IDescriptionWindow* MainWindow() = 0;
  // Only when it already exists; never makes one.
  virtual IDescriptionWindow* TryGetMainWindow() = 0;
  // New windows that the caller owns and destroys (WindowObject).
  virtual IDescriptionWindow* CreateDescriptionWindow() = 0;
  virtual ICardPreviewWindow* CreateDescriptionWindowForCrd() = 0;
  // Reads the glyphs these texts show in a description line now (a scene's
  // start-up), so the frame that first describes them does not load them.
  // A host that draws no glyphs has nothing to read.
  virtual void PrepareTexts(const std::vector<std::string>& /*texts*/) {}
};

// Hides the main description window if it shows for this target now; a newer
// hover keeps its lines. Without a host or a window there is nothing to hide.
void HideMainWindowIfShowingFor(const engine::Transform* target);

}  // namespace Game::UI
