// The picture of a cell's cover (lawn, lotus): grows in when a cover is laid,
// keeps the cover's name and description for the tooltip, and lights up while
// the pointer is over it; pointing at it shows its name and description in the
// main description window (the hover checker finds it below its cell).
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "cards/describe/CardInfo.h"
#include "cards/describe/HoverUIMessage.h"
#include "engine/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::Scene::Battle {

class GridCoverView : public engine::Behaviour,
                      public Game::UI::IHoverUIMessage,
                      public Game::UI::IHoverPointer,
                      public Game::UI::IHoverable {
 public:
  static constexpr float GrowSeconds = 0.4f;

  std::string coverName = "草坪";
  std::string coverDescroption = "描述";
  engine::SpriteRenderer* view = nullptr;

  void Init(const std::string& coverName, const std::string& coverDescription,
            std::shared_ptr<engine::Sprite> coverSprite);
  // A request beside the cover with one panel: (name, description).
  Game::UI::HoverUIMessage GetMessage() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
};

}  // namespace Game::Scene::Battle
