// What a click on an overworld node starts, by its kind: a battle drawn from the
// map's pools (opened and then saved), a scene, a random event, or money and the
// chest. Kept beside the node so that the map model stays free of the run.
#pragma once
#include <functional>
#include <optional>

namespace Game::Scene::OverWorld {

class MapNode;

namespace NodeClick {
using Action = std::function<void()>;
// What the click will start, its battle already drawn. None, after a warning,
// for a battle node whose battle cannot be chosen (or without a run): the click
// must then be refused and the map left as it was.
std::optional<Action> Prepare(const MapNode& node);
// Prepares and starts at once.
void Open(const MapNode& node);
}  // namespace NodeClick

}  // namespace Game::Scene::OverWorld
