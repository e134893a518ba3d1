// Sun, the battle currency: the starting amount, the wipe of unspent sun when
// the action phase starts, the income when it ends, the counter in the heads-up
// display and a change message for every change, whatever its source, so that
// the hand can re-evaluate which cards are playable.
#pragma once
#include <glm/glm.hpp>

#include "battle/ISunUIRenderer.h"
#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
class Transform;
struct Template;
}

namespace Game::Scene::Battle {

class SunManager : public Quillmoor::BaseMonoManager<SunManager> {
 public:
  static constexpr float TweenSunDuration = 0.6f;
  static constexpr const char* SunTokenTemplate = "Battle/SunToken";

  int InitialSunCount = 2;
  int SunCountPerTurn = 1;
  bool ShouldClearSunPerTurn = true;
  int CurrentSunCount = 0;
  int MaxSunCount = 0;
  ISunUIRenderer* uiRenderer = nullptr;
  // Template of the flying sun token and the counter it flies to.
  const engine::Template* TweenSun = nullptr;
  engine::Transform* TweenEndPos = nullptr;

  void Init(ISunUIRenderer* renderer);
  void SetSun(int value);
  void AddSun(int value);
  // The amount changes at once; the token only shows where the sun came from.
  void AddSun(int value, const glm::vec3& sunStartPos);
  void Clear();
  void UpdateView();

  engine::Routine ClearSunCountPerTurn(EventDefine_Game::OnBattleStartCoroutine* message);
  engine::Routine AddSunCountPerTurn(EventDefine_Game::OnBattleEndCoroutine* message);

  void OnDestroy() override;

 private:
  void FlyToken(const glm::vec3& from);
  bool listening_ = false;
};

}  // namespace Game::Scene::Battle
