/*
 * Rebuilds a canvas card's icons from its skill list and passes layer changes to the icon mapped
 * to the buff. UpdateView clears first, so with no template the strip stays empty. Hidden skills
 * get no icon.
 */
#include "cards/view/CardIconRendererUI.h"

#include "cards/CardSkillBase.h"
#include "cards/buffs/CardBuff.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace Game::Cards {

void CardIconRendererUI::Clear() {
  for (auto& [skill, icon] : icons)
    if (icon) icon->Release();
  icons.clear();
}

void CardIconRendererUI::UpdateLayerText(Buff::CardBuff* targetBuff, int oldVal, int newVal) {
  auto found = icons.find(targetBuff);
  // Going from 5 layers to 3 passes -2, where the world strip would pass 3.
  if (found != icons.end() && found->second) found->second->UpdateText(targetBuff, newVal - oldVal);
}

void CardIconRendererUI::UpdateView(const std::vector<std::shared_ptr<Skill::CardSkillBase>>& skillList) {
  Clear();
  if (!iconPrefab) {
    engine::Log::Warning("[CardIconRendererUI] No icon template on " + gameObject()->name());
    return;
  }
  for (const auto& skill : skillList) {
    if (!skill || skill->ShouldHideICon()) continue;
    // No position is set here; the strip's layout group arranges the icons.
    engine::GameObject* object = engine::Instantiate(*iconPrefab, &transform());
    object->SetActive(true);
    auto* icon = object->GetComponent<CardIconUI>();
    if (!icon) {
      engine::Log::Warning("[CardIconRendererUI] The icon template has no CardIconUI");
      engine::Destroy(object);
      continue;
    }
    icon->Init(skill.get());
    icons[skill.get()] = icon;
  }
}

}  // namespace Game::Cards
