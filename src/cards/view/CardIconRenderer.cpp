/*
 * Keeps a strip of icon objects in step with a card's skills. UpdateView drops the old icons and
 * makes new ones for the skills that are not hidden. The icons map, keyed by skill pointer, lets
 * UpdateLayerText find the icon of a changed buff; a buff without one is ignored.
 */
#include "cards/view/CardIconRenderer.h"

#include "cards/CardSkillBase.h"
#include "cards/buffs/CardBuff.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace Game::Cards::Buff {

void CardIconRenderer::Clear() {
  for (auto& [skill, icon] : icons)
    if (icon) icon->Release();
  icons.clear();
}

void CardIconRenderer::UpdateLayerText(CardBuff* targetBuff, int oldVal, int newVal) {
  auto found = icons.find(targetBuff);
  if (found != icons.end() && found->second) found->second->UpdateText(targetBuff, newVal);
}

void CardIconRenderer::UpdateView(const std::vector<std::shared_ptr<Skill::CardSkillBase>>& skillList) {
  Clear();
  if (!iconPrefab) {
    engine::Log::Warning("[CardIconRenderer] No icon template on " + gameObject()->name());
    return;
  }
  engine::Transform* root = StartRoot ? StartRoot : &transform();
  int index = 0;
  for (const auto& skill : skillList) {
    if (!skill || skill->ShouldHideICon()) continue;
    engine::GameObject* object = engine::Instantiate(*iconPrefab, root);
    object->SetActive(true);
    auto* icon = object->GetComponent<CardBuffIcon>();
    if (!icon) {
      engine::Log::Warning("[CardIconRenderer] The icon template has no CardBuffIcon");
      engine::Destroy(object);
      continue;
    }
    // The index moves on only for an icon that is really placed, so hidden skills leave no gap.
    const glm::vec2 local = CalculateLocalPos(index++);
    object->transform().SetLocalPosition(glm::vec3(local, 0.0f));
    icon->Init(skill.get());
    icons[skill.get()] = icon;
  }
}

// Fills a column along y, then steps left: with 3 per column and spacing 0.22, index 4 is column
// 1, row 1, at (-0.22, 0.22). A count of 0 or less becomes 1, which avoids a division by zero.
glm::vec2 CardIconRenderer::CalculateLocalPos(int index) const {
  const int perColumn = countPerCol > 0 ? countPerCol : 1;
  return {-Space.x * static_cast<float>(index / perColumn), Space.y * static_cast<float>(index % perColumn)};
}

}  // namespace Game::Cards::Buff
