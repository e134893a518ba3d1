/*
 * Open starts the fade and the delayed scene change side by side. Both count from the moment of
 * opening, so the background stands fully shown for about the last second.
 */
#include "effects/desk/QorvCardWindow.h"

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Game::Desk {

void QorvCardWindow::Open() {
  gameObject()->SetActive(true);
  // The background is optional; without it the scene still changes.
  if (engine::ui::Image* image = backGround.Get()) {
    image->SetColor(engine::Color(1, 1, 1, 0));
    // Opening again restarts the fade instead of leaving two tweens to fight over one alpha.
    engine::tween::Tweens::Kill(image);
    engine::Ref<engine::ui::Image> live(image);
    // The image may be destroyed during the fade, so both functions test a reference; the getter
    // then reports the end value, 1.
    engine::tween::To([live] { return live ? live->alpha() : 1.0f; },
                      [live](float a) {
                        if (live) live->SetAlpha(a);
                      },
                      1.0f, FadeSeconds)
        ->SetEase(engine::tween::Ease::InCirc)
        .SetTarget(image);
  }
  StartCoroutine(SwitchLater());
}

engine::Routine QorvCardWindow::SwitchLater() {
  co_await engine::WaitSeconds{SwitchDelay};
  Switch();
}

void QorvCardWindow::Switch() { engine::SceneManager::LoadScene(NextScene); }

}  // namespace Game::Desk
