/*
 * Free functions over a card driver and the scene's services, which do nothing, return a neutral
 * value or end at once when what they need is absent. The sun functions look up SunManager on
 * every call, and no state is kept here between calls. The two rotation shakes are coroutines for
 * a skill to await; the flashes and the view shake are plain calls.
 */
#include "skills/SkillEffects.h"

#include "battle/SunManager.h"
#include "cards/CardDriver.h"
#include "cards/IFloatTextService.h"
#include "cards/view/ICardView.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Service.h"

namespace Game::Cards::Skill::Effects {

using Game::Scene::Battle::SunManager;

bool HasSunManager() { return SunManager::Instance() != nullptr; }

// Zero also stands for a missing sun manager; HasSunManager tells the two apart.
int SunCount() {
  SunManager* sun = SunManager::Instance();
  return sun ? sun->CurrentSunCount : 0;
}

// Without a driver the sun is still added, only with no starting place.
bool GiveSun(int count, CardDriver* driver) {
  SunManager* sun = SunManager::Instance();
  if (!sun) return false;
  if (driver)
    sun->AddSun(count, driver->Position());
  else
    sun->AddSun(count);
  return true;
}

void SunFlash(CardDriver* driver) {
  if (driver) driver->FlashView(engine::Color(0.5f, 0.46078432f, 0.007843138f, 0.5f), 0.05f, 0.2f, 0.2f);
}

engine::Routine SunShake(CardDriver* driver) {
  if (!driver) co_return;
  engine::tween::ShakeSettings settings;
  // Strength on Y alone keeps the twist about the vertical axis.
  settings.strength = glm::vec3(0.0f, 10.0f, 0.0f);
  settings.vibrato = 10;
  settings.randomness = 90.0f;
  settings.fadeOut = true;
  auto shake = engine::tween::ShakeRotation(driver->transform(), 0.5f, settings);
  // A null tween ends the routine without waiting.
  if (shake) co_await shake->WaitForCompletion();
}

engine::Routine ShakeRotationY(CardDriver* driver, float duration, int vibrato) {
  if (!driver) co_return;
  engine::tween::ShakeSettings settings;
  settings.strength = glm::vec3(0.0f, 10.0f, 0.0f);
  settings.vibrato = vibrato;
  settings.randomness = 90.0f;
  settings.fadeOut = true;
  auto shake = engine::tween::ShakeRotation(driver->transform(), duration, settings);
  if (shake) co_await shake->WaitForCompletion();
}

void Flash(CardDriver* driver, const engine::Color& color) {
  if (driver) driver->FlashView(color, 0.1f, 0.2f, 0.2f);
}

void Flash(CardDriver* driver, const std::string& htmlColor) {
  if (!driver) return;
  // A string that does not parse as a colour gives no flash.
  if (auto color = engine::ParseHtmlColor(htmlColor)) driver->FlashView(*color, 0.1f, 0.2f, 0.2f);
}

void Shake(CardDriver* driver) {
  if (driver) driver->ShakeView();
}

void ShowText(CardDriver* driver, const std::string& text, const std::string& color) {
  if (!driver) return;
  if (IFloatTextService* service = Quillmoor::Service<IFloatTextService>::Get())
    service->DisplaySingleText(driver->Transform(), text, color, FloatTextAnim::TextUp);
}

}  // namespace Game::Cards::Skill::Effects
