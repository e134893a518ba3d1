// Small pieces the card skills share: paying sun from a card's place, the sun
// flash and shake, the usual flash timing, floating texts and uniform picks with
// the shared generator. Each checks for missing managers and views itself, so a
// skill never has to.
#pragma once
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"

namespace Game::Cards {
class CardDriver;
}

namespace Game::Cards::Skill::Effects {

// The sun count rises at once and a token flies from the card; false without a sun manager.
bool GiveSun(int count, CardDriver* driver);
int SunCount();
bool HasSunManager();
void SunFlash(CardDriver* driver);
// Rotation shake of the card object; ends when the shake has.
engine::Routine SunShake(CardDriver* driver);
// Flash in the skills' usual rhythm (in 0.1 s, hold 0.2 s, out 0.2 s).
void Flash(CardDriver* driver, const engine::Color& color);
void Flash(CardDriver* driver, const std::string& htmlColor);
void Shake(CardDriver* driver);
// A rotation shake about the vertical axis only; ends when the shake has.
engine::Routine ShakeRotationY(CardDriver* driver, float duration, int vibrato);
void ShowText(CardDriver* driver, const std::string& text, const std::string& color);

template <class T>
T PickRandom(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Game::Cards::Skill::Effects
