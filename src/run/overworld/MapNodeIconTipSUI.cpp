/*
 * Builds the legend's buttons once, on the first enabling, from the map view's render table, and
 * fades the whole group by its alpha. Clicking a button passes its kind to the map view. Show and
 * Hide share one fade, in which a new request replaces the one still running.
 */
#include "run/overworld/MapNodeIconTipSUI.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/overworld/MapRenderer.h"

namespace Game::Scene::OverWorld {

namespace {
// Searches depth first below the root, which is itself not tested: a child is checked before its
// own descendants, and the first match wins. Returns null when no name matches.
engine::GameObject* FindChild(engine::Transform& root, const std::string& name) {
  for (engine::Transform* child : root.children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = FindChild(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void MapNodeIconTipSUI::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void MapNodeIconTipSUI::OnEnable() {
  if (initialised_) return;
  // Later enablings add no second set of buttons. The kinds, map view and button template must
  // therefore be set before the first one.
  initialised_ = true;
  Init();
}

void MapNodeIconTipSUI::Init() {
  if (types.empty() || !mapRenderer || !IconButtonPrefab) return;
  engine::Transform& parent = rect ? rect->transform() : transform();
  for (MapNodeType type : types) {
    const MapNodeRenderConfig* look = mapRenderer->nodeRenderSettingDic.Find(type);
    if (!look) continue;
    engine::GameObject* button = engine::Instantiate(*IconButtonPrefab, &parent);
    if (!button) continue;
    button->SetActive(true);
    if (engine::GameObject* label = FindChild(button->transform(), "Text"))
      if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(look->NodeName);
    if (engine::GameObject* picture = FindChild(button->transform(), "Image"))
      if (auto* image = picture->GetComponent<engine::ui::Image>()) {
        image->SetSprite(look->icon);
        // Without an icon the name alone stands for the kind.
        picture->SetActive(look->icon != nullptr);
      }
    if (auto* click = button->GetComponent<engine::ui::Button>()) {
      engine::Ref<MapRenderer> view = mapRenderer;
      // The kind is copied for each button, and the view is held weakly so that a click after its
      // destruction does nothing.
      click->onClick.AddListener([view, type] {
        if (view) view->HighLightMapNode(type);
      });
    }
  }
}

void MapNodeIconTipSUI::Fade(float to) {
  if (!canvasGroup) return;
  // Without this, a fade-out still running would pull the alpha against a new fade-in.
  engine::tween::Tweens::Kill(canvasGroup.Get());
  engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
  engine::tween::To([group] { return group ? group->alpha() : 0.0f; },
                    [group](float value) {
                      if (group) group->SetAlpha(value);
                    },
                    to, FadeSeconds)
      ->SetTarget(canvasGroup.Get());
}

void MapNodeIconTipSUI::Show() {
  if (!canvasGroup) return;
  // Showing restarts from fully transparent, even halfway through a fade-out; hiding starts from
  // whatever alpha is current.
  canvasGroup->SetAlpha(0.0f);
  Fade(1.0f);
  canvasGroup->interactable = true;
}

void MapNodeIconTipSUI::Hide() {
  if (!canvasGroup) return;
  Fade(0.0f);
  // Switched off at once, so the buttons do not respond during the half second of fading.
  canvasGroup->interactable = false;
}

}  // namespace Game::Scene::OverWorld
