/*
 * Shows hover panels beside a target and keeps them there. ShowPanel drops the former stack,
 * stores the request and creates a panel for each card entry; LateUpdate then places, scales and
 * clamps their shared root while IsAble is set. Clear is the common way out, used for a new
 * request, a lost target, the battle's start and destruction. The battle events arrive through
 * EventMgrCoroutine, subscribed for as long as the component is enabled.
 */
#include "ui/hover/HoverUI.h"

#include <algorithm>

#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/event/Delegate.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::UI {

using Quillmoor::Event::EventMgrCoroutine;

// ---- panels ----

void HoverPanelRenderer::SetTitle(const std::string& str) {
  if (!nameText) return;
  // An empty string switches the text object off instead of blanking it; a later non-empty one
  // switches it on again.
  nameText->gameObject()->SetActive(!str.empty());
  if (!str.empty()) nameText->SetText(str);
}

void HoverPanelRenderer::SetContent(const std::string& str) {
  if (!contentText) return;
  contentText->gameObject()->SetActive(!str.empty());
  if (!str.empty()) contentText->SetText(str);
}

// Destroys the whole panel object, so the host must drop its pointer afterwards, as HoverUI::Clear
// does.
void HoverPanelRenderer::Clear() { engine::Destroy(gameObject()); }

void HoverPanelRenderer::LayoutRefresh() {
  if (auto* rect = GetRectTransform()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::ui::RectTransform* HoverPanelRenderer::GetRectTransform() {
  return gameObject()->GetComponent<engine::ui::RectTransform>();
}

void HoverCardPanel::Clear() { engine::Destroy(gameObject()); }

engine::ui::RectTransform* HoverCardPanel::GetRectTransform() {
  return gameObject()->GetComponent<engine::ui::RectTransform>();
}

// If descriptionUI is set, its object goes together with this panel.
void HoverCardPanel::OnDestroy() {
  if (descriptionUI) engine::Destroy(descriptionUI->gameObject());
}

// ---- the host ----

void HoverUI::ShowPanel(const HoverUIMessage& message) {
  // Must come first: Clear also resets tempUIMessage and hides the root, which would undo the
  // steps below.
  Clear();
  Show();
  tempUIMessage = message;
  for (const auto& entry : message.panelList) {
    auto* card = dynamic_cast<CardHoverPanelInfo*>(entry.get());
    // Entries that are not card entries get no panel.
    if (!card) continue;
    if (auto* panel = dynamic_cast<HoverCardPanel*>(GetCardPanel())) panel->Init(*card);
  }
}

// Showing and hiding switch the panels' root, not the host: a host that
// switched itself off would stop hearing the end of the action phase.
void HoverUI::Show() {
  if (ViewRoot) ViewRoot->SetActive(true);
  if (!canvasGroup) return;
  // Stops an earlier fade so that two do not write the alpha at once. The new one starts at the
  // current alpha, which is 0 after ShowPanel's Clear.
  engine::tween::Tweens::Kill(canvasGroup.Get());
  engine::Ref<engine::ui::CanvasGroup> group(canvasGroup.Get());
  engine::tween::Float(canvasGroup->alpha(), 1.0f, ShowFadeSeconds, [group](float a) {
    if (group) group->SetAlpha(a);
  })->SetTarget(canvasGroup.Get());
}

// Hides at once, without a fade, and leaves the alpha at 0 for the next Show to start from.
void HoverUI::Hide() {
  if (ViewRoot) ViewRoot->SetActive(false);
  if (!canvasGroup) return;
  engine::tween::Tweens::Kill(canvasGroup.Get());
  canvasGroup->SetAlpha(0.0f);
}

void HoverUI::Clear() {
  // The panels are raw pointers, so they are visited through ForLivePanels, which checks the
  // matching object first. Both lists are then emptied together to keep their positions paired.
  ForLivePanels([](IHoverPanelRenderer* panel) { panel->Clear(); });
  panels.clear();
  panelObjects_.clear();
  tempUIMessage.reset();
  Hide();
}

IHoverPanelRenderer* MakeHoverPanel(HoverUI& host, const engine::Template* prefab) {
  engine::GameObject* root = host.ViewRoot.Get();
  if (!prefab || !root) return nullptr;
  engine::GameObject* object = engine::Instantiate(*prefab, &root->transform());
  auto* panel = object->GetComponent<IHoverPanelRenderer>();
  if (panel) {
    // Both lists grow in the same step, because ForLivePanels pairs them by index.
    host.panels.push_back(panel);
    host.panelObjects_.emplace_back(object);
  }
  return panel;
}

IHoverPanelRenderer* HoverUI::GetCardPanel() { return MakeHoverPanel(*this, cardPanelPrefab); }
IHoverPanelRenderer* HoverUI::GetTextPanel() { return MakeHoverPanel(*this, textPanelPrefab); }

// Nearer targets get larger panels, within the request's limits. With a distanceFactor of 10 and
// limits 0.5 and 1.5, distance 8 gives 1.25, and distance 40 gives 0.25, raised to 0.5. Distance
// zero takes the maximum instead of dividing by it.
float HoverUI::ScaleFor(const HoverUIMessage& message, float distance) {
  if (distance <= 0.0f) return message.UIMaxScale;
  return std::clamp(message.distanceFactor / distance, message.UIMinScale, message.UIMaxScale);
}

// The order matters: position first, then scale, then the size measured at that scale, and last
// the clamp that needs both position and size.
void HoverUI::UpdateUIPos() {
  if (!tempUIMessage || !tempUIMessage->target) {
    // The request is still held but its target is gone, so the panels close.
    if (tempUIMessage) Clear();
    return;
  }
  engine::GameObject* root = ViewRoot.Get();
  if (!root || !root->activeSelf()) return;
  engine::Transform* target = tempUIMessage->target.Get();
  const glm::vec3 offset = tempUIMessage->offset;
  auto* rect = root->GetComponent<engine::ui::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  // A UI target's position is used directly and the offset is added in anchored units. For a world
  // target the offset is in world units, added before the projection to the screen.
  if (tempUIMessage->isUILayer) {
    root->transform().SetPosition(target->position());
    if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(offset));
  } else if (camera) {
    const glm::vec3 world = target->position() + 0.07f * target->forward() + offset;
    root->transform().SetPosition(glm::vec3(glm::vec2(camera->WorldToScreenPoint(world)), 0.0f));
  }
  if (camera) {
    const float d = glm::length(target->position() - camera->transform().position());
    root->transform().SetLocalScale(glm::vec3(ScaleFor(*tempUIMessage, d)));
  }
  const float s = root->transform().lossyScale().x;
  float width = 0.0f, height = 0.0f;
  // The panels count as a row: widths add up, while the tallest one sets the height.
  ForLivePanels([&](IHoverPanelRenderer* panel) {
    if (auto* r = panel->GetRectTransform()) {
      width += s * r->size().x;
      height = std::max(height, s * r->size().y);
    }
  });
  const glm::vec2 screen(glm::max(engine::Input::ScreenSize(), glm::ivec2(1)));
  glm::vec3 p = root->transform().position();
  // On a 1920 wide screen, panels 400 wide keep x between 50 and 1570. The inner max holds the
  // upper bound at 50 or more when the panels are wider than the screen, since std::clamp requires
  // ordered bounds.
  p.x = std::clamp(p.x, 50.0f, std::max(50.0f, screen.x - width + 50.0f));
  p.y = std::clamp(p.y, 0.0f, std::max(0.0f, screen.y - height));
  root->transform().SetPosition(p);
}

void HoverUI::LateUpdate() {
  if (IsAble) UpdateUIPos();
}

engine::Routine HoverUI::Disable(EventDefine_Game::OnBattleStartCoroutine*) {
  // Stops the placement in LateUpdate; Clear below then removes the panels and the request.
  IsAble = false;
  if (canvasGroup) {
    engine::tween::Tweens::Kill(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
  }
  Clear();
  co_return;
}

// Just lets placement run again. The panels cleared at the battle's start do not return; that
// takes a new ShowPanel.
engine::Routine HoverUI::Enable(EventDefine_Game::OnBattleEndCoroutine*) {
  IsAble = true;
  co_return;
}

void HoverUI::OnEnable() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(Quillmoor::Bind<&HoverUI::Disable>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&HoverUI::Enable>(this), 0);
}

void HoverUI::OnDisable() {
  // Removal builds the delegates anew, so method and object must match those given in OnEnable.
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(Quillmoor::Bind<&HoverUI::Disable>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&HoverUI::Enable>(this));
}

}  // namespace Game::UI
