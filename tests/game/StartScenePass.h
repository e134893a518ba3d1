// A new run opens on the start scene: the opponent's speeches, the starting deck
// page by page and two card choices. Tests, the battle bot and the run driver
// pass it as a player would: they click the speeches away, press the left
// button through the deck's pages and take the first card of each choice (in
// the mouse click mode). Free of the test framework, like the bot.
#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventHandlers.h"
#include "run/scenes/SceneStart.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/CardOptionReceiver.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "game/OpponentSpeech.h"

namespace gametests {

// The first offered card of the start scene's choice once the whole row is on
// the table and while a card can be taken.
inline Game::Scene::CardOptionReceiver* StartSceneOffer(const Game::Scene::SceneStart& scene) {
  const Game::Scene::CardOptionDisplayer* row = scene.optionDisplayer.Get();
  if (!row || !row->controller || row->controller->hasSelectedCard || row->displayRoutine.IsRunning()) return nullptr;
  for (const auto& driver : row->controller->optionList)
    if (driver)
      if (auto* offer = driver->gameObject()->GetComponent<Game::Scene::CardOptionReceiver>();
          offer && offer->isSelectable)
        return offer;
  return nullptr;
}

// The starting deck is on the table and no choice is offered: the scene waits for a press.
inline bool StartSceneShowsDeck(const Game::Scene::SceneStart& scene) {
  const Game::Scene::CardDisplayer* deck = scene.displayer.Get();
  const Game::Scene::CardOptionDisplayer* row = scene.optionDisplayer.Get();
  return deck && !deck->drivers.empty() && !(row && row->controller && !row->controller->optionList.empty());
}

// One press and release of the left button over the middle of the table, after
// the pause that follows a page turn.
inline void PressThroughPage(const std::function<void(float)>& stepSeconds) {
  constexpr float kFrame = 1.0f / 60.0f;
  const glm::vec2 before(engine::Input::mousePosition());
  const glm::ivec2 screen = engine::Input::ScreenSize();
  engine::Input::MoveMouse(glm::vec2(screen.x * 0.5f, screen.y * 0.6f));
  stepSeconds(Game::Scene::SceneStart::PageTurnPause + 0.05f);
  engine::Input::PressMouseButton(0);
  stepSeconds(kFrame);
  engine::Input::ReleaseMouseButton(0);
  stepSeconds(kFrame);
  engine::Input::MoveMouse(before);
}

// Plays the start scene through to the map. True once the run has left the
// start scene for another (the map), or at once when it opened elsewhere (a
// resumed run); false when there is no run or the map is not reached within
// `maxSeconds`.
inline bool PassStartScene(const std::function<void(float)>& stepSeconds, float maxSeconds = 90.0f) {
  using Game::Scene::SceneSwitcher;
  using Game::Scene::SceneType;
  constexpr float kLook = 0.1f;
  float spent = 0.0f;
  const auto step = [&](float seconds) {
    stepSeconds(seconds);
    spent += seconds;
  };
  for (;;) {
    SceneSwitcher* switcher = SceneSwitcher::Instance();
    if (!switcher || spent > maxSeconds) return false;
    auto* scene = engine::FindObjectOfType<Game::Scene::SceneStart>();
    if (!scene) {
      // The first frame makes the first scene; a switch ends when its scene is in place.
      if (switcher->currentScene && !switcher->IsSwitching) return switcher->CurrentSceneType != SceneType::Start;
      step(kLook);
    } else if (SpeechWaits()) {
      ClickThroughSpeech(step);
    } else if (Game::Scene::CardOptionReceiver* offer = StartSceneOffer(*scene)) {
      engine::ui::PointerEventData click;
      offer->OnPointerClick(click);
      step(kLook);
    } else if (StartSceneShowsDeck(*scene)) {
      PressThroughPage(step);
    } else {
      step(kLook);
    }
  }
}

}  // namespace gametests
