/*
 * Covers the screen, runs an action beneath the cover and opens it again. A request starts at once
 * or joins the queue; Begin hands it to a coroutine that drives the cover through SetSize, calls
 * the action and finally begins the next queued request. `isTransitioning_` is the switch between
 * the two paths and stays set from Begin to the end of the opening. The coroutine holds only a
 * checked reference to the manager, because the action may destroy it.
 */
#include "ui/TransitionUIMgr.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/UIKit.h"
#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/Service.h"

namespace Game::UI {

namespace {

// Diamonds that grow over the screen from its top left corner: at "_Size" 0
// none is drawn, at 40 they meet everywhere.
const char* kCoverSource = R"(
uniform float _Size;
void main() {
  vec2 cell = fract(vLocalUv * vec2(16.0, 9.0)) - 0.5;
  float d = abs(cell.x) + abs(cell.y);
  float sweep = (vLocalUv.x + (1.0 - vLocalUv.y)) * 0.5;
  float reach = _Size / 40.0 * 2.0 - sweep;
  if (d > reach) discard;
  fragColor = vec4(0.035, 0.03, 0.045, 1.0) * vVertexColor;
}
)";
constexpr int kCoverOrder = 1000;

}  // namespace

void TransitionUIMgr::Awake() {
  if (TransitionUIMgr* live = Instance(); live && live != this && !live->IsDestroyRequested()) {
    // A later copy leaves before it becomes the instance or builds a cover. If the earlier
    // instance is itself about to be destroyed, this one takes over.
    engine::Destroy(gameObject());
    return;
  }
  SetInstance(this);
  engine::DontDestroyOnLoad(gameObject());
  BuildCover();
}

void TransitionUIMgr::BuildCover() {
  if (!engine::ShaderLibrary::Has(CoverShader)) engine::ShaderLibrary::Register(CoverShader, kCoverSource);
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*gameObject(), kCoverOrder);
  coverLayer = canvas->gameObject();
  engine::GameObject* image = engine::GameObject::Create("BlackScreenImage", &coverLayer->transform());
  auto* rect = engine::ui::EnsureRect(image);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  blackScreenImage = image->AddComponent<engine::ui::Image>();
  // The image's own copy: the size it shows is this transition's alone.
  blackScreenImageMat = engine::Material::Create(CoverShader);
  blackScreenImageMat->name = "TransitionCover";
  blackScreenImage->SetMaterial(blackScreenImageMat);
  blackScreenImage->SetColor(engine::Color(1, 1, 1, 1));
  // Comes last because it needs both the material and the layer; it leaves the cover open and its
  // layer switched off.
  SetSize(0.0f);
}

void TransitionUIMgr::OnEnable() {
  // Keeps a surplus copy, which Awake has marked for destruction, from taking over the service.
  if (Instance() == this) Quillmoor::Service<Quillmoor::ISceneTransition>::Register(this);
}
void TransitionUIMgr::OnDisable() { Quillmoor::Service<Quillmoor::ISceneTransition>::Unregister(this); }

void TransitionUIMgr::FadeTransition(std::function<void()> todo, float DurationMultiplier) {
  FadeTransitionWithImage(std::move(todo), DurationMultiplier);
}

void TransitionUIMgr::FadeTransitionWithImage(std::function<void()> todo, float DurationMultiplier) {
  Request request{std::move(todo), DurationMultiplier};
  if (isTransitioning_) {
    // Never dropped: a load or a switch asked for now runs after this one.
    queued_.push_back(std::move(request));
    return;
  }
  Begin(std::move(request));
}

void TransitionUIMgr::Begin(Request request) {
  // Set before the coroutine starts, so a request made by the action itself is queued instead of
  // starting a second transition.
  isTransitioning_ = true;
  // The transition loads scenes, which destroys this object's scene: run it on
  // the persistent game manager when there is one.
  auto* host = static_cast<engine::Behaviour*>(Quillmoor::GameManager::Instance());
  if (!host) host = this;
  host->StartCoroutine(Transition(engine::Ref<TransitionUIMgr>(this), std::move(request)));
}

// At size 20 the top left corner is fully covered while at the bottom right the diamonds are just
// starting; at 40 the reach is at least 1 everywhere, the largest distance within a cell.
void TransitionUIMgr::SetSize(float size) {
  size_ = size;
  if (blackScreenImageMat) blackScreenImageMat->SetFloat(SizeProperty, size);
  // Nothing is drawn or hit while the screen is open.
  if (coverLayer) coverLayer->SetActive(size > 0.0f);
}

engine::Routine TransitionUIMgr::Transition(engine::Ref<TransitionUIMgr> self, Request request) {
  const float m = request.multiplier;
  // The lambda captures `self` by reference and is itself a coroutine; both live in this routine's
  // frame, and each call is awaited here, so they outlast it.
  auto animate = [&self](float from, float to, float seconds) -> engine::Routine {
    float elapsed = 0.0f;
    // With zero seconds the loop is skipped, which also avoids the division, and the size jumps to
    // its end value.
    while (elapsed < seconds) {
      co_await engine::NextFrame{};
      elapsed += engine::Time::deltaTime;
      if (self) self->SetSize(from + (to - from) * std::min(1.0f, elapsed / seconds));
    }
    if (self) self->SetSize(to);
  };
  co_await animate(0.0f, kCoverSize, kCoverShare * m);
  if (request.todo) {
    // A failing action is logged and the transition goes on; otherwise the cover would stay closed
    // and the queue would never move.
    try {
      request.todo();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[TransitionUIMgr] the covered action failed: ") + error.what());
    }
  }
  co_await engine::WaitSeconds{m};
  co_await animate(kCoverSize, 0.0f, m);
  if (!self) co_return;
  // Cleared just before Begin sets it again, with no wait in between, so a new request cannot
  // overtake the queued ones.
  self->isTransitioning_ = false;
  if (!self->queued_.empty()) {
    Request next = std::move(self->queued_.front());
    self->queued_.pop_front();
    self->Begin(std::move(next));
  }
}

}  // namespace Game::UI
