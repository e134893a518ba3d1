/*
 * Adds up frame times from each enable and requests the object's destruction past the limit.
 */
#include "framework/TimeKill.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Quillmoor {

void TimeKill::OnEnable() { KillTimer = 0.0f; }

void TimeKill::Update() {
  KillTimer += engine::Time::deltaTime;
  if (KillTimer > KillTime) engine::Destroy(gameObject());
}

}  // namespace Quillmoor
