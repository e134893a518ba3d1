/*
 * Ties hover, selection and opening together through two flags and one shared event. Pointer enter
 * and exit set IsEnter, and Update acts on the mouse only while that is set and the icon is not
 * yet open. Icons listen to OnClickAPP while enabled, including the one that triggers it.
 */
#include "effects/desk/App.h"

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "framework/event/Delegate.h"
#include "framework/event/EventMgr.h"
#include "framework/input/DoubleClickDetector.h"

namespace Game::Desk {
namespace {

void SetGlow(engine::ui::Image* image, float alpha) {
  if (image) image->SetColor(engine::Color(1, 1, 1, alpha));
}

}  // namespace

void App::OnEnable() {
  Quillmoor::Event::EventMgr::AddListener<EventDefineApp::OnClickAPP>(Quillmoor::Bind<&App::CancleHighLight>(this), 0);
}

void App::OnDisable() {
  Quillmoor::Event::EventMgr::RemoveListener<EventDefineApp::OnClickAPP>(Quillmoor::Bind<&App::CancleHighLight>(this));
}

void App::OnPointerEnter(engine::ui::PointerEventData&) {
  SetGlow(highLightImage.Get(), GlowAlpha);
  IsEnter = true;
}

void App::OnPointerExit(engine::ui::PointerEventData&) {
  SetGlow(highLightImage.Get(), 0.0f);
  IsEnter = false;
}

void App::Update() {
  if (IsOpen || !IsEnter) return;
  // Tested before the plain press and followed by a return, so the frame that opens the icon does
  // not also trigger the selection event.
  if (Quillmoor::DoubleClickDetector::IsDoubleClick) {
    Open();
    return;
  }
  if (!engine::Input::GetMouseButtonDown(0)) return;
  Quillmoor::Event::EventMgr::Trigger<EventDefineApp::OnClickAPP>();
  // Lit after the event, because this icon's own CancleHighLight answers it too and would put the
  // glow out again.
  SetGlow(highLightImage2.Get(), GlowAlpha);
}

void App::Open() {
  // Set before the invoke, so the icon already counts as open while the bound handlers run.
  IsOpen = true;
  OnAppOpen.Invoke();
}

void App::CancleHighLight(EventDefineApp::OnClickAPP*) { SetGlow(highLightImage2.Get(), 0.0f); }

}  // namespace Game::Desk
