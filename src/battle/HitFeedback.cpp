/*
 * Answers each landed hit with slow motion, a camera impulse and a sound, for as long as the
 * component is enabled. The slow motion state is static and so shared by all instances: a hit
 * lowers the time scale and starts a coroutine that puts it back. A counter ties each coroutine to
 * its hit, so only the latest one may restore.
 */
#include "battle/HitFeedback.h"

#include "cards/CardDriver.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/event/EventMgr.h"

namespace Game::Scene::Battle {

using HitLanded = Game::Events::GameEvent::GameEventMessage::OnAttackHitLanded;

void HitFeedback::OnEnable() {
  Quillmoor::Event::EventMgr::AddListener<HitLanded>(Quillmoor::Bind<&HitFeedback::OnHitLanded>(this));
}

void HitFeedback::OnDisable() {
  Quillmoor::Event::EventMgr::RemoveListener<HitLanded>(Quillmoor::Bind<&HitFeedback::OnHitLanded>(this));
}

void HitFeedback::OnHitLanded(HitLanded* hit) {
  if (!hit) return;
  TriggerSlowMotion(hit->attacker);
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->GenerateImpulse(ImpulseStrength);
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("hit", hit->targetPosition, 0.7f, 1.0f);
}

void HitFeedback::TriggerSlowMotion(engine::Behaviour* host) {
  // Without a host there is no slow motion, but the hit's shake and sound still follow.
  if (engine::Time::timeScale > 1.5f || !host) return;
  // The scale is saved only when no slow motion is running. Starting at 1, a first hit sets 0.1; a
  // second one computes 1 * 0.1 again, where saving the slowed scale would give 0.01 and later
  // restore 0.1.
  if (!isSlowMotionActive_) slowMotionRestoreScale_ = engine::Time::timeScale;
  isSlowMotionActive_ = true;
  const int token = ++slowMotionToken_;
  engine::Time::timeScale = slowMotionRestoreScale_ * SlowMotionScaleFactor;
  // The restore lives on the persistent manager: an attacker destroyed within the
  // slow motion must not leave the whole game slowed down.
  if (auto* manager = Quillmoor::GameManager::Instance()) manager->StartCoroutine(RestoreSlowMotion(token));
  else host->StartCoroutine(RestoreSlowMotion(token));
}

engine::Routine HitFeedback::RestoreSlowMotion(int token) {
  // Waits in real time, since 0.3 s of game time would last 3 s at a scale of 0.1.
  co_await engine::WaitRealSeconds{SlowMotionDuration};
  // A newer hit or a reset has raised the counter, so this older wait must leave the scale alone.
  if (token != slowMotionToken_) co_return;
  engine::Time::timeScale = slowMotionRestoreScale_;
  isSlowMotionActive_ = false;
}

// Raising the counter makes a pending restore end without effect. The time scale itself is not
// touched here.
void HitFeedback::ResetSlowMotion() {
  ++slowMotionToken_;
  isSlowMotionActive_ = false;
  slowMotionRestoreScale_ = 1.0f;
}

namespace {

// No slow motion pending on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { HitFeedback::ResetSlowMotion(); });

}  // namespace

}  // namespace Game::Scene::Battle
