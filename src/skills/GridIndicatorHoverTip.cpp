/*
 * Polls the ray detector every frame and turns a change in whether this object is under the
 * pointer into one enter or exit call. AddSource and RemoveSource keep the count that decides
 * whether anything may be shown. The removal that empties it hides the window before destroying
 * the component.
 */
#include "skills/GridIndicatorHoverTip.h"

#include "cards/describe/IDescriber.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/Service.h"

namespace Game::Cards::Skill {

void GridIndicatorHoverTip::AddSource(const std::string& content) {
  ++sourceCount;
  if (message) message->Content = content;
  else message.emplace(content);
}

void GridIndicatorHoverTip::RemoveSource() {
  const int before = sourceCount;
  sourceCount = std::max(0, sourceCount - 1);
  // With two or more sources, one still needs the tooltip: 2 falls to 1 and it stays.
  if (before > 1) return;
  Hide();
  engine::Destroy(this);
}

void GridIndicatorHoverTip::Hide() {
  Game::UI::HideMainWindowIfShowingFor(&transform());
}

void GridIndicatorHoverTip::OnMouseEnter() {
  if (sourceCount <= 0 || !message) return;
  Game::UI::IDescriber* host = Quillmoor::Service<Game::UI::IDescriber>::Get();
  Game::UI::IDescriptionWindow* window = host ? host->MainWindow() : nullptr;
  if (!window) return;
  window->Show(*message);
  window->SetPos(&transform(), HoverOffset);
}

void GridIndicatorHoverTip::Update() {
  // The cells' own layer, so a card standing on the cell does not hide it.
  const engine::LayerMask cells = engine::LayerMask::GetMask({"Grid"});
  engine::GameObject* self = gameObject();
  bool over = false;
  hover_.RaycastHoverDetect(cells, nullptr, nullptr);
  // No hit leaves over false, the same as a hit on another cell.
  if (engine::BoxCollider* hit = hover_.GetCurrentHit()) over = hit->gameObject() == self;
  if (over == hovered_) return;
  hovered_ = over;
  if (over) OnMouseEnter();
  else OnMouseExit();
}

}  // namespace Game::Cards::Skill
