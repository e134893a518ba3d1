// The picture of a cell's cover (lawn, lotus): grows in when a cover is laid,
// keeps the cover's name and description for the tooltip, and lights up while
// the pointer is over it.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::Scene::Battle {

class GridCoverView : public engine::Behaviour {
 public:
  static constexpr float GrowSeconds = 0.4f;

  std::string coverName = "草坪";
  std::string coverDescroption = "描述";
  engine::SpriteRenderer* view = nullptr;

  void Init(const std::string& coverName, const std::string& coverDescription, std::shared_ptr<engine::Sprite> coverSprite);
  // (title, text) of the tooltip's one entry.
  std::pair<std::string, std::string> GetMessage() const { return {coverName, coverDescroption}; }
  void OnMouseEnter();
  void OnMouseExit();
};

}  // namespace Game::Scene::Battle
