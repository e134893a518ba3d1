// The tooltip windows of the screen canvas. A DescriptionWindow stacks one
// DescriptionElement per line of text and stands card previews
// (DescriptionWindowForCard) to its left, one per card line; it follows a
// target every frame: a canvas element (offset in fractions of the screen) or a
// world object (offset in world units, shrunk with the camera distance), and
// always stays inside the screen. It appears after a short pause, fading in.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "cards/describe/IDescriber.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace engine {
struct Template;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class UICardDriver;
class DescriptionWindowForCard;

// Screen size in pixels, as the canvas lays out for it (at least 1 by 1).
glm::vec2 ScreenPixels();

class DescriptionElement : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> backGround;

  void Init(const DescriberMessage& message);
  void SetBackGroundColor(const engine::Color& color);
};

class DescriptionElementForCard : public engine::Behaviour {
 public:
  engine::Ref<UICardDriver> driver;
  void Init(std::shared_ptr<Game::Cards::Card> card);
};

// What both windows share: the target, the appearance, the per-frame follow.
class FollowingWindow : public engine::Behaviour {
 public:
  TransformRef target;
  glm::vec3 offset{0.0f};
  engine::Ref<engine::ui::CanvasGroup> group;
  bool targetIsWorldObject = false;

  // The screen point the window takes for the target at the offset (and whether
  // the target is a world object); false without a target.
  bool FollowPoint(engine::Transform* follow, const glm::vec3& followOffset, glm::vec3& position);
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // Stop the fades, alpha 0, hold for `pause`, fade in over `fade`; activate.
  void AppearOver(float pause, float fade);
  virtual void Place() = 0;
};

class DescriptionWindow : public FollowingWindow, public IDescriptionWindow {
 public:
  static constexpr float AppearPause = 0.4f;
  static constexpr float AppearFade = 0.3f;

  const engine::Template* ElementPrefab = nullptr;
  float screenPadding = 12.0f;
  float perspectiveReferenceDistance = 5.0f;
  float perspectiveScaleMin = 0.4f;
  float cardPreviewOffsetX = -0.16f;
  float cardPreviewSpacingY = 0.11f;
  std::vector<engine::Ref<engine::GameObject>> elementObjects;
  std::vector<engine::Ref<DescriptionWindowForCard>> cardPreviewWindows;
  engine::Ref<engine::ui::RectTransform> rectTransform;

  void Awake() override;

  void Show(const std::vector<DescriberMessage>* messages) override;
  void Show(const DescriberMessage& message) override;
  void Show(const std::string& singleMessage);
  void SetPos(engine::Transform* followTarget, const glm::vec3& followOffset) override;
  void Hide() override;
  void SetScale(float scale) override;
  bool IsShowingFor(const engine::Transform* followed) const override;
  engine::GameObject* WindowObject() override { return gameObject(); }

  void UpdatePos(engine::Transform* follow, const glm::vec3& followOffset);
  void Clear();
  void AddContent(const DescriberMessage& message);
  void ShowCardPreviews(const std::vector<std::shared_ptr<Game::Cards::Card>>& cards);
  void ClearCardPreviews();
  void Appear() { AppearOver(AppearPause, AppearFade); }
  float GetPerspectiveScale(const glm::vec3& worldPosition) const;
  glm::vec3 ClampPositionToScreen(const glm::vec3& position);

  // The lines shown now, in order (tests and screenshots read them).
  std::vector<DescriptionElement*> Elements() const;

 protected:
  void Place() override { UpdatePos(target.Get(), offset); }

 private:
  // Shows these lines, each on a line object kept from before that shows it
  // already, or on a new one.
  void ShowLines(const std::vector<const DescriberMessage*>& lines);
  // The messages the element objects show, in order.
  std::vector<DescriberMessage> shownLines_;
  // Line objects shown before and hidden since, newest first, with the message each shows.
  struct KeptLine {
    DescriberMessage line;
    engine::Ref<engine::GameObject> object;
  };
  static constexpr size_t kKeptLines = 8;
  std::vector<KeptLine> keptLines_;
};

class DescriptionWindowForCard : public FollowingWindow, public ICardPreviewWindow {
 public:
  static constexpr float AppearPause = 0.2f;
  static constexpr float AppearFade = 0.5f;

  const engine::Template* ElementPrefab = nullptr;
  std::vector<engine::Ref<engine::GameObject>> elementObjects;

  void Show(std::shared_ptr<Game::Cards::Card> card) override;
  void SetPos(engine::Transform* followTarget, const glm::vec3& followOffset) override;
  void Hide() override;
  engine::GameObject* WindowObject() override { return gameObject(); }
  void UpdatePos(engine::Transform* follow, const glm::vec3& followOffset);
  void Appear() { AppearOver(AppearPause, AppearFade); }
  void Clear();
  void ShowCardFront(std::shared_ptr<Game::Cards::Card> card);
  // The previewed card's canvas card, or none.
  UICardDriver* Driver() const;

 protected:
  void Place() override { UpdatePos(target.Get(), offset); }
};

}  // namespace Game::UI
