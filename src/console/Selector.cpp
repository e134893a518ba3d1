/*
 * Rebuilds the proposal box on every display: the old lines are destroyed, new ones are built
 * under the box and the layout is then forced.
 */
#include "console/Selector.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillmoor::SimpleConsole {

void Selector::DisplaySuggestion(const std::vector<std::string>& suggestions) {
  Clear();
  if (linePrefab.build)
    for (const std::string& suggestion : suggestions) {
      engine::GameObject* line = engine::Instantiate(linePrefab, &transform());
      if (auto* text = line->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(suggestion);
    }
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::EnsureRect(gameObject()));
}

void Selector::Clear() {
  const auto& children = transform().children();
  // Runs from the last child down to index 1: with three children it destroys 2, then 1. With
  // none, the test 0 > 1 ends it at once.
  for (size_t i = children.size(); i-- > 1;) engine::Destroy(children[i]->gameObject());
}

}  // namespace Quillmoor::SimpleConsole
