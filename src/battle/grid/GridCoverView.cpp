/*
 * Shows the cover lying on a cell. Init lets it grow in and stores its texts, which GetMessage and
 * the description window read later. The pointer handlers call the mouse handlers for the glow and
 * add the window.
 */
#include "battle/grid/GridCoverView.h"

#include "cards/describe/IDescriber.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Service.h"

namespace Game::Scene::Battle {

void GridCoverView::Init(const std::string& name, const std::string& description,
                         std::shared_ptr<engine::Sprite> coverSprite) {
  engine::Transform& shown = view ? view->transform() : transform();
  // Starting from zero on each call makes a replacement cover grow in again.
  shown.SetLocalScale(glm::vec3(0.0f));
  engine::tween::ScaleTo(shown, 1.0f, GrowSeconds)->SetEase(engine::tween::Ease::InOutSine);
  gameObject()->SetActive(true);
  coverName = name;
  coverDescroption = description;
  if (view) view->sprite = std::move(coverSprite);
}

void GridCoverView::OnMouseEnter() {
  if (view) view->material()->SetColor("_EmissionColor", engine::Color(0.2f, 0.2f, 0.2f, 0.2f));
}

void GridCoverView::OnMouseExit() {
  if (view) view->material()->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
}

Game::UI::HoverUIMessage GridCoverView::GetMessage() {
  Game::UI::HoverUIMessage message(&transform(), false);
  message.AddPanel(std::make_shared<Game::UI::HoverPanelInfo>(coverName, coverDescroption));
  return message;
}

void GridCoverView::OnPointerEnter() {
  OnMouseEnter();
  auto* host = Quillmoor::Service<Game::UI::IDescriber>::Get();
  Game::UI::IDescriptionWindow* window = host ? host->MainWindow() : nullptr;
  // With no window to fill, the glow set above still shows.
  if (!window) return;
  window->Show(Game::UI::DescriberMessage("<size=125%>" + coverName + "</size>\n" + coverDescroption));
  window->SetPos(&transform(), Game::UI::CardInfo::ExtraOffset);
}

void GridCoverView::OnPointerExit() {
  OnMouseExit();
  // Passing this transform, the one given to SetPos, limits the hiding to a window shown for this
  // cover.
  Game::UI::HideMainWindowIfShowingFor(&transform());
}

}  // namespace Game::Scene::Battle
