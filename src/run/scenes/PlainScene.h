// The least in-game scene: its pieces animate in and out, it has a title, and
// LeadOn takes the run on to the next scene. Each scene type that has no scene
// of its own yet uses one of these, so that a switch can reach it and leave it.
#pragma once
#include <string>

#include "framework/scene/SceneBase.h"

namespace Game::Scene {

class PlainScene : public SceneBase {
 public:
  std::string title;

  engine::Routine OnBeginEnter() override;
  engine::Routine OnBeginExit() override;
  void OnEnter() override {}
  void OnExit() override {}

  // Where the scene leads when the player goes on: the map, unless a scene says otherwise.
  virtual void LeadOn();
};

}  // namespace Game::Scene
