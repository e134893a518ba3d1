#include "effects/UIRtGrayscaleOverlay.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "skills/IScreenGreyOverlay.h"

namespace Game::UI {
namespace {

class GreyOverlayService : public Game::Cards::Skill::IScreenGreyOverlay {
 public:
  void SetEnabled(bool enabled) override { UIRtGrayscaleOverlay::SetEnabled(enabled); }
};

engine::Color GreyOf(const engine::Color& c) {
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return engine::Color(lum, lum, lum, c.a);
}

}  // namespace

void UIRtGrayscaleOverlay::SetEnabled(bool enabled) {
  const bool on = enabled && Quillmoor::UserSetting::BossScreenEffectEnabled();
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("UIRtGrayscaleOverlay");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<UIRtGrayscaleOverlay>();
  }
  instance->Apply(on);
}

void UIRtGrayscaleOverlay::RegisterService() {
  static GreyOverlayService service;
  Quillmoor::Service<Game::Cards::Skill::IScreenGreyOverlay>::Register(&service);
}

void UIRtGrayscaleOverlay::ResetState() {
  if (instance) instance->Apply(false);
}

bool UIRtGrayscaleOverlay::IsEnabled() { return instance && instance->isEnabledOverlay; }

void UIRtGrayscaleOverlay::Apply(bool on) { isEnabledOverlay = on; }

void UIRtGrayscaleOverlay::OnEnable() {
  if (drawerId_) return;
  engine::Ref<UIRtGrayscaleOverlay> self(this);
  drawerId_ = engine::RenderPipeline::AddScreenDrawer(DrawOrder, [self](engine::ScreenDrawList& list) {
    if (UIRtGrayscaleOverlay* live = self.Get(); live && live->isEnabledOverlay) live->Grey(list.items);
  });
}

void UIRtGrayscaleOverlay::OnDisable() {
  if (drawerId_) engine::RenderPipeline::RemoveScreenDrawer(drawerId_);
  drawerId_ = 0;
}

void UIRtGrayscaleOverlay::Grey(std::vector<engine::DrawItem>& items) {
  // Copied afresh each frame, so a material changed since the last one is seen.
  std::map<const engine::Material*, std::shared_ptr<engine::Material>> copies;
  for (engine::DrawItem& item : items) {
    item.tint = GreyOf(item.tint);
    // Effect shaders of their own keep their look; only their tint is greyed.
    if (!item.material || item.material->shader() != "Unlit") continue;
    std::shared_ptr<engine::Material>& grey = copies[item.material.get()];
    if (!grey) {
      grey = item.material->Clone();
      grey->SetFloat(GrayscaleProperty, 1.0f);
    }
    item.material = grey;
  }
}

// The grey overlay is switched off for the next scene.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::GreyOverlay,
                                      [] { UIRtGrayscaleOverlay::ResetState(); });

}  // namespace Game::UI
