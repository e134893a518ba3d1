/*
 * Runs the splash panels from a coroutine and starts the gun's animation and the scene's music. A
 * panel takes 2 s to appear, 1 s to hold and 2 s to vanish, so the second one begins about 5.4 s
 * after Start. The gun and the music do nothing when their animator, clip or manager is absent.
 */
#include "effects/desk/DeskProps.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/MusicManager.h"

namespace Game::Desk {
namespace {

// The group can be destroyed while the coroutine waits, so it is tested again after every frame.
// Fading from 0 to 1 over 2 s, t = 0.5 gives an alpha of 0.25.
engine::Routine FadeGroup(engine::Ref<engine::ui::CanvasGroup> group, float to, float seconds) {
  const float from = group ? group->alpha() : to;
  for (float t = 0.0f; t < seconds && group;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    if (group) group->SetAlpha(from + (to - from) * std::min(t / seconds, 1.0f));
  }
  // Also covers a duration of zero, for which the loop never runs.
  if (group) group->SetAlpha(to);
}

}  // namespace

void GameSplashScreen::Start() { StartCoroutine(Play()); }

engine::Routine GameSplashScreen::Play() {
  co_await engine::WaitSeconds{FirstWait};
  // Looping over a copy keeps the iteration valid if canvasGroups changes during the waits.
  for (const auto& group : std::vector<engine::Ref<engine::ui::CanvasGroup>>(canvasGroups)) {
    if (!group) continue;
    co_await FadeGroup(group, 1.0f, FadeSeconds);
    co_await engine::WaitSeconds{HoldSeconds};
    co_await FadeGroup(group, 0.0f, FadeSeconds);
  }
}

void GunController::Start() {
  // An animator assigned beforehand is kept; the object's own is the fallback.
  if (!aniamtor) aniamtor = GetComponent<engine::anim::Animator>();
}

void GunController::FireAnimation() {
  if (engine::anim::Animator* animator = aniamtor.Get()) animator->Play(FireState);
}

void MusicTrigger::Start() {
  auto* music = Quillmoor::Audio::MusicManager::Instance();
  if (music && musicClip) music->PlayMusic(musicClip, true);
}

}  // namespace Game::Desk
