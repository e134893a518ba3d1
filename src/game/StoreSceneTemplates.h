// Builder of the store scene: its table with two rows of card offers, the item
// offers beside them, the card removal and the way out.
#pragma once

namespace engine {
class GameObject;
}

namespace game::StoreSceneTemplates {

void BuildStore(engine::GameObject& root);

}  // namespace game::StoreSceneTemplates
