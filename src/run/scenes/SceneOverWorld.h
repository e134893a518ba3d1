// The overworld (scene type OverWorld): the run's map on the table, its ground
// from the map configuration's view template, the drag camera and the legend.
// Each entry draws the nodes anew from the map, so their colours always follow
// the model; leaving removes them. Without a run map (a battle played on its
// own) it shows one window whose button leads to that battle.
#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "framework/scene/SceneBase.h"

namespace engine {
class AudioClip;
class VirtualCamera;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Game::Scene::OverWorld {
class CameraController;
class MapNodeIconTipSUI;
class MapRenderer;
}  // namespace Game::Scene::OverWorld

namespace Game::Scene {

class SceneOverWorld : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr const char* GroundEnterState = "OnEnter";
  static constexpr const char* GroundExitState = "OnExit";

  engine::Ref<engine::VirtualCamera> vCamera;
  engine::Ref<OverWorld::MapRenderer> mapRenderer;
  engine::Ref<engine::anim::Animator> groundAnimator;
  engine::Ref<OverWorld::CameraController> cameraController;
  engine::Ref<OverWorld::MapNodeIconTipSUI> mapNodeIconTipSUI;
  std::shared_ptr<engine::AudioClip> Music;
  // Without a run map: the battle its window leads to, and the window.
  std::string nextBattleName;
  engine::Ref<engine::GameObject> battleWindow;

  engine::Routine OnBeginEnter() override;
  engine::Routine OnBeginExit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitGround();

  // Whether the run has a map to show.
  static bool HasRunMap();
  // Without a run map: on to the named battle.
  void LeadOn();

 private:
  // The confiner spans the drawn map's layers.
  void FitConfinerToMap();
};

}  // namespace Game::Scene
