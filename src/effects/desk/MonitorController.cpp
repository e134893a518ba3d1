/*
 * Keeps a list of enabled monitors and moves the holder to the one that wins. OnEnable and
 * OnDisable maintain the list, CheckPriotiy compares priorities each frame, and SetCurrent starts
 * the tweens when the winner changes. The list and the current monitor are static and so shared by
 * all controllers, while the holder and the cone belong to each instance.
 */
#include "effects/desk/MonitorController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Desk {

void VirtualMonitor::OnEnable() { MonitorController::Regist(this); }
void VirtualMonitor::OnDisable() { MonitorController::CancleRegist(this); }

void MonitorController::Regist(VirtualMonitor* monitor) {
  if (!monitor) return;
  // Registering a monitor twice leaves a single entry.
  for (const auto& ref : monitors)
    if (ref.Get() == monitor) return;
  monitors.emplace_back(monitor);
}

void MonitorController::CancleRegist(VirtualMonitor* monitor) {
  // Dead references are swept out along with the given monitor, so a null argument simply cleans
  // the list.
  std::erase_if(monitors, [monitor](const engine::Ref<VirtualMonitor>& ref) { return !ref || ref.Get() == monitor; });
  // With the current monitor forgotten, the next CheckPriotiy chooses again from the front of the
  // list.
  if (current.Get() == monitor) current.Reset();
}

void MonitorController::Init() { current.Reset(); }

void MonitorController::CheckPriotiy() {
  std::erase_if(monitors, [](const engine::Ref<VirtualMonitor>& ref) { return !ref; });
  if (monitors.empty()) return;
  // The front entry is only a starting point, which the loop corrects in the same call. The
  // comparison is strict: with priorities 1, 3, 3 the first 3 takes over and the second does not
  // displace it.
  if (!current) SetCurrent(monitors.front().Get());
  for (const auto& ref : std::vector<engine::Ref<VirtualMonitor>>(monitors))
    if (VirtualMonitor* monitor = ref.Get(); monitor && current && monitor->Priority > current->Priority)
      SetCurrent(monitor);
}

void MonitorController::SetCurrent(VirtualMonitor* monitor) {
  current = monitor;
  engine::GameObject* holder = monitorHold.Get();
  if (!holder) return;
  engine::Transform* hold = &holder->transform();
  // Both tweens below carry hold as their target, so this stops a move still under way before a
  // new one starts.
  engine::tween::Tweens::Kill(hold);
  if (engine::GameObject* cone = RayCone.Get()) cone->SetActive(false);
  engine::tween::MoveTo(*hold, monitor->transform().position(), MoveSeconds)->SetTarget(hold);
  // The callback runs later, when the cone may be gone, so it holds a reference it can test.
  engine::Ref<engine::GameObject> cone(RayCone.Get());
  engine::tween::RotateTo(*hold, monitor->transform().rotation(), MoveSeconds)->SetTarget(hold).OnComplete([cone] {
    if (engine::GameObject* shown = cone.Get()) shown->SetActive(true);
  });
}

// The list outlives scenes; a fresh start forgets it.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder, [] {
  MonitorController::Init();
  // Loops over a copy because CancleRegist erases from the list itself.
  for (const auto& ref : std::vector<engine::Ref<VirtualMonitor>>(MonitorController::Monitors()))
    MonitorController::CancleRegist(ref.Get());
});

}  // namespace Game::Desk
