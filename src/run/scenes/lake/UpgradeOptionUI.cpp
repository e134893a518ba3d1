/*
 * Builds and clears the list of skill options. The caller empties it with Clear, opens the panel,
 * then calls DisplayUpgrade once per skill; that makes an element from the prefab under
 * elementParent and hands it icon, text and action.
 */
#include "run/scenes/lake/UpgradeOptionUI.h"

#include "cards/CardSkillInfo.h"
#include "cards/CardUtils.h"
#include "cards/config/CardSkillSO.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Scene {
namespace {
constexpr float kIconPixelsPerUnit = 100.0f;
}

void UpgradeOptionElement::Init(std::shared_ptr<engine::Sprite> sprite, const std::string& description,
                                std::function<void()> onConfirm) {
  if (image) {
    image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
  }
  if (text) text->SetText(description);
  // Listeners add up, so a second Init on the same element would run both actions on one click.
  if (button && onConfirm) button->onClick.AddListener(std::move(onConfirm));
}

void UpgradeOptionUI::ShowPanel() {
  if (panel) panel->SetActive(true);
}

void UpgradeOptionUI::ClosePanel() {
  if (panel) panel->SetActive(false);
}

void UpgradeOptionUI::Clear() {
  if (!elementParent) return;
  for (engine::Transform* child : elementParent->transform().children()) engine::Destroy(child->gameObject());
}

std::string UpgradeOptionUI::OptionText(const Game::Cards::CardSkillSO& so) {
  const Game::Cards::CardSkillInfo info(so);
  // The colour replacement runs over the joined string, so marks in the description are handled as
  // well as those in the name.
  return Game::Cards::CardUtils::ReplaceStrColor(info.GetRichTextName() + "\n" + info.GetDescription());
}

void UpgradeOptionUI::DisplayUpgrade(const Game::Cards::CardSkillSO& so, std::function<void()> onConfirm) {
  if (!ElementPrefab || !elementParent) return;
  engine::GameObject* object = engine::Instantiate(*ElementPrefab, &elementParent->transform());
  auto* element = object ? object->GetComponent<UpgradeOptionElement>() : nullptr;
  if (!element) return;
  // A skill without an icon name gets a null sprite, for which Init hides the image object.
  auto icon = so.Icon.empty() ? nullptr : Game::Cards::CardViewUtils::LoadSprite(so.Icon, kIconPixelsPerUnit);
  element->Init(icon, OptionText(so), std::move(onConfirm));
}

}  // namespace Game::Scene
