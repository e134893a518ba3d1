// The covering transition of every scene load and plain scene switch: the
// screen is covered ("_Size" of the cover's material rises from 0 to 40 over
// 0.8·m s), the action runs under the cover, the cover holds for m s and then
// opens (40 to 0 over m s), m being the duration multiplier. A request made
// while a transition runs waits its turn and runs after it, action and all.
// The first one made lives through scene loads, so that the cover stays over the
// screen while the next scene comes; later copies remove themselves.
#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/ISceneTransition.h"

namespace engine {
class GameObject;
class Material;
namespace ui {
class Image;
}
}  // namespace engine

namespace Game::UI {

class TransitionUIMgr : public Quillmoor::BaseMonoManager<TransitionUIMgr>, public Quillmoor::ISceneTransition {
 public:
  static constexpr float kCoverSize = 40.0f;
  static constexpr float kCoverShare = 0.8f;
  static constexpr const char* CoverShader = "TransitionCover";
  static constexpr const char* SizeProperty = "_Size";

  // The cover: the transition's image on a canvas above every other, and that
  // image's own material.
  engine::GameObject* coverLayer = nullptr;
  engine::ui::Image* blackScreenImage = nullptr;
  std::shared_ptr<engine::Material> blackScreenImageMat;

  void Awake() override;
  // The ISceneTransition service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  bool IsTransitioning() const override { return isTransitioning_; }
  void FadeTransition(std::function<void()> todo, float DurationMultiplier) override;
  void FadeTransitionWithImage(std::function<void()> todo, float DurationMultiplier);
  // The cover's progress: 0 open, kCoverSize fully covered (drives the cover's material).
  float CoverSize() const { return size_; }
  size_t QueuedCount() const { return queued_.size(); }

 private:
  struct Request {
    std::function<void()> todo;
    float multiplier = 1.0f;
  };
  static engine::Routine Transition(engine::Ref<TransitionUIMgr> self, Request request);
  void Begin(Request request);
  void BuildCover();
  void SetSize(float size);

  bool isTransitioning_ = false;
  float size_ = 0.0f;
  std::deque<Request> queued_;
};

}  // namespace Game::UI
