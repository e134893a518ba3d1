/*
 * Draws one skill's icon and, for a stacking buff, its layer count. Init sets both up, UpdateText
 * refreshes the count, and Release ends the icon. A missing label or sprite renderer just leaves
 * that part out.
 */
#include "cards/view/CardBuffIcon.h"

#include <string>

#include "cards/CardSkillBase.h"
#include "cards/buffs/CardBuff.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Game::Cards {

void CardBuffIcon::Init(Skill::CardSkillBase* skill) {
  if (!skill) return;
  if (dynamic_cast<Buff::CardBuff*>(skill)) {
    UpdateText(skill, 1);
  } else {
    if (layerText) layerText->SetText("");
    if (spriteRenderer) spriteRenderer->color = engine::Colors::white;
  }
  if (spriteRenderer) spriteRenderer->sprite = CardViewUtils::LoadSprite(skill->Icon(), IconPixelsPerUnit);
}

// The number is read from the buff, while layer is used for the colour alone: a buff now at 3
// called with -2 shows 3 in the colour GetBuffColor gives for -2.
void CardBuffIcon::UpdateText(Skill::CardSkillBase* cardSkillBase, int layer) {
  if (!layerText) return;
  auto* buff = dynamic_cast<Buff::CardBuff*>(cardSkillBase);
  if (!buff || !buff->IsOverlapable()) {
    layerText->gameObject()->SetActive(false);
    return;
  }
  layerText->gameObject()->SetActive(true);
  layerText->SetText(std::to_string(buff->Layer()));
  layerText->SetColor(CardViewUtils::GetBuffColor(buff, layer));
}

// Hidden at once so that a strip rebuilt this frame does not show or lay out the old icon.
void CardBuffIcon::Release() {
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

}  // namespace Game::Cards
