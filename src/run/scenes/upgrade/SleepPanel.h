// The campfire's sleep: the screen goes black, one of the bedtime line groups
// plays line by line, half of the maximum health comes back (never above the
// maximum), and the screen clears again.
#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Game::Scene::Upgrade {

class SleepPanel : public engine::Behaviour {
 public:
  static constexpr float LineSeconds = 1.5f;

  float EnterDuration = 0.5f;
  float ExitDuration = 0.5f;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> text;
  std::vector<std::vector<std::string>> spokeList = BedtimeLines();

  // The 21 bedtime line groups.
  static std::vector<std::vector<std::string>> BedtimeLines();
  // The health after a night: half the maximum more, truncated, at most the maximum.
  static int HealedHealth(int health, int maxHealth);

  engine::Routine Sleep();
  engine::Routine BlackScreenEnter();
  engine::Routine BlackScreenExit();
  engine::Routine SpokeRandom();
  void Execute() { Heal(); }
  // The night's heal on the run's player; logs "Player is null" without one.
  static void Heal();

 private:
  engine::Routine FadeTo(float alpha, float seconds);
};

}  // namespace Game::Scene::Upgrade
