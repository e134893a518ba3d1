// One owned item on the item bar: its icon, for counting items its counter,
// a flash when the item's effect fires, and its name and description as the
// hover tooltip. The button keeps a copy of the item's values and shares its
// two events, so it never reaches an owned item that was freed with its player.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/describe/IDescriberMessage.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace Game::ITEM {
class PassiveItem;
}

namespace Game::UI {

class CustomImage;

class ItemButton : public engine::Behaviour, public IDescriberMessage {
 public:
  static constexpr const char* DescriptionColor = "#37495bb7";
  static constexpr float DescriptionAlpha = 0.7f;

  engine::Ref<CustomImage> Icon;
  engine::Ref<engine::ui::Text> text;
  // What shows or hides with the counter: the label's box, or the label alone.
  engine::Ref<engine::GameObject> counterBox;
  float highlightDuration = 0.3f;
  float highlightScale = 1.12f;
  std::string emissionPropertyName = "_Emission";
  engine::Color highlightColor{5.0f, 5.0f, 5.0f, 1.0f};

  std::shared_ptr<Game::ITEM::PassiveItem> targetItem;
  engine::Color iconBaseColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color emissionBaseColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool canTweenEmission = false;
  engine::tween::TweenPtr highlightTween;

  void Init(const Game::ITEM::PassiveItem& item);
  void UpdateText(int newValue);
  void PlayTriggerHighlight();
  std::optional<std::vector<DescriberMessage>> GetMessage() override;

  void OnDestroy() override;

 private:
  void Unbind();
  engine::tween::TweenPtr emissionTween_;
  unsigned long long triggerId_ = 0;
  unsigned long long counterId_ = 0;
};

}  // namespace Game::UI
