// The opponent's sentences each wait for a click. Tests and the battle bot that
// play the game's own battles click them away as a player would: on the speech
// table, once a sentence has been shown its minimum time. Free of the test
// framework, like the bot.
#pragma once
#include <algorithm>
#include <functional>

#include <glm/glm.hpp>

#include "engine/Input.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/input/MyInput.h"

namespace gametests {

inline bool SpeechWaits() {
  const auto& held = MyInput::HandleList();
  return std::find(held.begin(), held.end(), Game::Dialog::OpponentAI::DialogHandle) != held.end();
}

// `stepSeconds` runs the frames of that much time. The clicks land at the left
// edge of the screen, over the bare table where nothing reacts to the pointer,
// and the pointer goes back where it was, once the view is back on the board.
inline void ClickThroughSpeech(const std::function<void(float)>& stepSeconds, int maxClicks = 200) {
  constexpr float kFrame = 1.0f / 60.0f;
  if (!SpeechWaits()) return;
  const glm::vec2 before(engine::Input::mousePosition());
  const glm::ivec2 screen = engine::Input::ScreenSize();
  // Over the middle of the lawn, where no button lies (the left edge holds the draw pile's button,
  // which opens the card list); the lawn itself reads no click while the opponent speaks.
  engine::Input::MoveMouse(glm::vec2(screen.x * 0.5f, screen.y * 0.6f));
  for (int i = 0; i < maxClicks && SpeechWaits(); ++i) {
    stepSeconds(Game::Dialog::OpponentAI::SentenceMinimumTime + 0.05f);
    // The last sentence's tail may have ended meanwhile: no click after the speech.
    if (!SpeechWaits()) break;
    engine::Input::PressMouseButton(0);
    stepSeconds(kFrame);
    engine::Input::ReleaseMouseButton(0);
    stepSeconds(kFrame);
  }
  engine::Input::MoveMouse(before);
  // A close-up ends with the view blending back to the board; a player waits for it.
  auto* camera = engine::Camera::main();
  auto* brain = camera ? camera->GetComponent<engine::CameraBrain>() : nullptr;
  for (int i = 0; brain && brain->IsBlending() && i < 240; ++i) stepSeconds(kFrame);
}

// The opponent's greeting and what the start of the battle makes it say.
inline void ClickThroughBattleStart(const std::function<void(float)>& stepSeconds) {
  ClickThroughSpeech(stepSeconds);
  stepSeconds(1.5f);
  ClickThroughSpeech(stepSeconds);
}

}  // namespace gametests
