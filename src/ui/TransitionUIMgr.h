// The black-screen transition between engine scenes: covers the screen, runs an
// action once it is covered, holds, and uncovers. While one runs, another
// request does nothing.
#pragma once
#include <functional>

#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/ISceneTransition.h"

namespace Game::UI {

class TransitionUIMgr : public Quillmoor::BaseMonoManager<TransitionUIMgr>, public Quillmoor::ISceneTransition {
 public:
  // The ISceneTransition service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float kCoverSize = 40.0f;

  bool IsTransitioning() const override { return isTransitioning_; }
  void FadeTransition(std::function<void()> todo, float DurationMultiplier) override;
  // The cover's progress: 0 open, kCoverSize fully covered (drives the black-screen material).
  float CoverSize() const { return size_; }

 private:
  static engine::Routine Transition(TransitionUIMgr* self, std::function<void()> todo, float multiplier);
  bool isTransitioning_ = false;
  float size_ = 0.0f;
};

}  // namespace Game::UI
