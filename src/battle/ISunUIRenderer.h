// The heads-up sun counter as the sun manager drives it. The display belongs to
// the battle's interface; the sun manager only hands it the two numbers.
#pragma once
#include <string>

namespace Game::Scene::Battle {

class ISunUIRenderer {
 public:
  virtual ~ISunUIRenderer() = default;
  virtual void SetSunCountText(int current, int max) = 0;

  // The counter's text: current "/" maximum.
  static std::string Format(int current, int max) { return std::to_string(current) + "/" + std::to_string(max); }
};

}  // namespace Game::Scene::Battle
