// The desk's monitor rig: the object carrying the screen follows the virtual
// monitor of highest priority (ties keep the current one), tweening to its place
// in 0.3 s and showing the light cone once it has turned there. Monitors register
// themselves while enabled; the list lives across scene loads and the current
// monitor is forgotten after the first scene has loaded.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Desk {

class VirtualMonitor : public engine::Behaviour {
 public:
  int Priority = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class MonitorController : public engine::Behaviour {
 public:
  static constexpr float MoveSeconds = 0.3f;

  engine::Ref<engine::GameObject> monitorHold;
  engine::Ref<engine::GameObject> RayCone;

  static void Regist(VirtualMonitor* monitor);
  static void CancleRegist(VirtualMonitor* monitor);
  static void Init();
  static VirtualMonitor* Current() { return current.Get(); }
  static const std::vector<engine::Ref<VirtualMonitor>>& Monitors() { return monitors; }

  void Update() override { CheckPriotiy(); }
  void CheckPriotiy();

 private:
  void SetCurrent(VirtualMonitor* monitor);

  static inline std::vector<engine::Ref<VirtualMonitor>> monitors;
  static inline engine::Ref<VirtualMonitor> current;
};

}  // namespace Game::Desk
