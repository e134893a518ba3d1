// Builders of the scenes that pay out won battles and work on cards: the card
// choice and the chest (with the copy, merge, lake and campfire scenes beside
// them), and the start of a run, which shows the deck and offers its first cards.
#pragma once

namespace engine {
class GameObject;
}

namespace game::RewardSceneTemplates {

void BuildCardOption(engine::GameObject& root);
void BuildChest(engine::GameObject& root);
void BuildCopy(engine::GameObject& root);
void BuildMerge(engine::GameObject& root);
void BuildLake(engine::GameObject& root);
void BuildFire(engine::GameObject& root);
void BuildStart(engine::GameObject& root);

}  // namespace game::RewardSceneTemplates
