#include "ui/AnimatedText.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void AnimatedText::ChangeText(const std::string& value) {
  if (value == current_) return;
  current_ = value;
  if (text) text->SetText(value);
  ++flashCount_;
  engine::Transform& target = transform();
  engine::tween::Tweens::Kill(&target);
  target.SetLocalScale(glm::vec3(FlashScale));
  engine::tween::ScaleTo(target, 1.0f, FlashSeconds)->SetEase(engine::tween::Ease::OutQuad);
}

}  // namespace Game::UI
