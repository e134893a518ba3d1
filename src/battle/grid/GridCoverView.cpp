#include "battle/grid/GridCoverView.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Scene::Battle {

void GridCoverView::Init(const std::string& name, const std::string& description,
                         std::shared_ptr<engine::Sprite> coverSprite) {
  engine::Transform& shown = view ? view->transform() : transform();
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

}  // namespace Game::Scene::Battle
