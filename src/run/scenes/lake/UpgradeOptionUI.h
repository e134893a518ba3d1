// The lake's panel of skills to choose from: each option shows the skill's icon,
// its coloured name and its description, and a click calls the option's action
// (every click; the caller guards against repeats).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Sprite;
struct Template;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Game::Cards {
class CardSkillSO;
}

namespace Game::Scene {

class UpgradeOptionElement : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Button> button;

  void Init(std::shared_ptr<engine::Sprite> sprite, const std::string& description, std::function<void()> onConfirm);
};

class UpgradeOptionUI : public engine::Behaviour {
 public:
  const engine::Template* ElementPrefab = nullptr;
  engine::Ref<engine::GameObject> elementParent;
  engine::Ref<engine::GameObject> panel;

  void ShowPanel();
  void ClosePanel();
  void Clear();
  void DisplayUpgrade(const Game::Cards::CardSkillSO& so, std::function<void()> onConfirm);
  // The option's text: the coloured name, a line break, the description.
  static std::string OptionText(const Game::Cards::CardSkillSO& so);
};

}  // namespace Game::Scene
