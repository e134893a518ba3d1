// What a click on an overworld node starts, by its kind: a battle drawn from the
// map's pools (opened and then saved), a scene, a random event, or money and the
// chest. Kept beside the node so that the map model stays free of the run.
#pragma once

namespace Game::Scene::OverWorld {

class MapNode;

namespace NodeClick {
void Open(const MapNode& node);
}

}  // namespace Game::Scene::OverWorld
