/*
 * Keeps the sun count and routes changes through SetSun, which stores the value, triggers the
 * change message and then redraws the counter. Both AddSun forms, Clear and the two turn listeners
 * end there; Init alone writes the count directly and sends no message. Init also registers the
 * turn listeners, and OnDestroy removes them.
 */
#include "battle/SunManager.h"

#include "cards/state/GameGloabalState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ObjectPool.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Scene::Battle {

using Quillmoor::Bind;
using Quillmoor::Event::EventMgrCoroutine;

void SunManager::Init(ISunUIRenderer* renderer) {
  engine::Log::Info("InitSunManager");
  // Added: sun given before set-up (an item, a console command) is kept.
  CurrentSunCount += InitialSunCount;
  MaxSunCount = SunCountPerTurn;
  uiRenderer = renderer;
  UpdateView();
  // A repeated Init refreshes the numbers and the renderer but keeps the one registration that
  // OnDestroy later undoes.
  if (listening_) return;
  listening_ = true;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&SunManager::ClearSunCountPerTurn>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Bind<&SunManager::AddSunCountPerTurn>(this),
                                                                         0);
}

void SunManager::SetSun(int value) {
  // Stored before the trigger, so a listener that reads CurrentSunCount sees the new amount. The
  // value is not clamped.
  CurrentSunCount = value;
  Quillmoor::Event::EventMgr::Trigger<Game::Events::GameEvent::GameEventMessage::OnSunCountChange>();
  UpdateView();
}

void SunManager::AddSun(int value) { SetSun(CurrentSunCount + value); }

void SunManager::AddSun(int value, const glm::vec3& sunStartPos) {
  FlyToken(sunStartPos);
  SetSun(CurrentSunCount + value);
}

void SunManager::FlyToken(const glm::vec3& from) {
  if (!TweenSun) return;
  engine::GameObject* token = Quillmoor::ObjectPool::Instance().GetObject(*TweenSun);
  if (!token) return;
  token->transform().SetPosition(from);
  // Flat towards the view it flies to.
  if (TweenEndPos) token->transform().SetRotation(TweenEndPos->rotation());
  // Without an end point the token tweens to where it already is, and so still goes back to the
  // pool when the time is up.
  const glm::vec3 to = TweenEndPos ? TweenEndPos->position() : from;
  // The token may be destroyed during the flight; the callback then finds an empty handle instead
  // of a dangling pointer.
  engine::Ref<engine::GameObject> tokenRef(token);
  engine::tween::MoveTo(token->transform(), to, TweenSunDuration)
      ->SetEase(engine::tween::Ease::OutSine)
      .OnComplete([tokenRef] {
        if (auto* object = tokenRef.Get()) Quillmoor::ObjectPool::Instance().PushObject(object);
      });
}

void SunManager::Clear() { SetSun(0); }

void SunManager::UpdateView() {
  if (uiRenderer) uiRenderer->SetSunCountText(CurrentSunCount, MaxSunCount);
}

engine::Routine SunManager::ClearSunCountPerTurn(EventDefine_Game::OnBattleStartCoroutine*) {
  // With the flag off, unspent sun carries over into the next turn.
  if (ShouldClearSunPerTurn) SetSun(0);
  co_return;
}

engine::Routine SunManager::AddSunCountPerTurn(EventDefine_Game::OnBattleEndCoroutine*) {
  // With 1 per turn, a bonus of 2 adds 3; a bonus of -4 makes -3, which counts as 0, though SetSun
  // still sends its message.
  const int income = SunCountPerTurn + Game::ITEM::GameGloabalState::FriendlySunPerTurnBonus;
  // A negative income never takes sun away.
  SetSun(CurrentSunCount + (income < 0 ? 0 : income));
  co_return;
}

void SunManager::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&SunManager::ClearSunCountPerTurn>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Bind<&SunManager::AddSunCountPerTurn>(this));
}

}  // namespace Game::Scene::Battle
