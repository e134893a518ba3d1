// Put on a text element whose text names a skill asset in square brackets
// ("[Venom] ..."): once, when the element starts, the first such placeholder is
// replaced by room for the skill's icon and the icon is placed there as a small
// image. Texts set later are not processed again.
#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/render/Texture.h"

namespace Game::UI {

class InlineImageText : public engine::Behaviour {
 public:
  static constexpr float IconSize = 15.0f;

  // The icon of the skill asset registered under that name; none when there is none.
  static std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name);

  // The first "[name]" of a text without markup: the whole placeholder, the name and
  // the code-point index of its "["; empty strings when there is none.
  struct Placeholder {
    std::string whole;
    std::string name;
    size_t index = 0;
  };
  static Placeholder FindPlaceholder(const std::string& plainText);

  void Start() override;
  // Whether the text is as it stays: its placeholder put away, or none to put
  // away. A text switched off before that never comes to it.
  bool settled() const { return settled_; }

 private:
  engine::Routine Run();
  bool settled_ = false;
};

}  // namespace Game::UI
