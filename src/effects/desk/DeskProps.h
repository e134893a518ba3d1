// The desk's smaller pieces: the splash panels that fade in and out in turn, the
// gun prop with its fire animation, the music that starts with the scene, and
// the shooter prop, which only stands there.
#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
namespace anim {
class Animator;
}
class AudioClip;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Game::Desk {

class GameSplashScreen : public engine::Behaviour {
 public:
  static constexpr float FirstWait = 0.4f;
  static constexpr float FadeSeconds = 2.0f;
  static constexpr float HoldSeconds = 1.0f;

  std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroups;

  void Start() override;

 private:
  engine::Routine Play();
};

class GunController : public engine::Behaviour {
 public:
  static constexpr const char* FireState = "Fire";
  engine::Ref<engine::anim::Animator> aniamtor;

  void Start() override;
  void FireAnimation();
};

class MusicTrigger : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> musicClip;
  void Start() override;
};

class VashkoShooter : public engine::Behaviour {};

}  // namespace Game::Desk
