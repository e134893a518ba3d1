// The overworld's templates: the scene itself (map view, drag camera, legend and
// the window of a battle played without a run), the node object, the legend
// button, and the ground view of each map, which the map configurations name.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct OverWorldTemplates {
  static constexpr const char* NodeTemplate = "OverWorld/MapNode";
  static constexpr const char* LegendButtonTemplate = "OverWorld/LegendButton";
  static constexpr const char* CourtGroundTemplate = "OverWorld/CourtGround";
  static constexpr const char* BeachGroundTemplate = "OverWorld/BeachGround";
  static constexpr const char* NightGroundTemplate = "OverWorld/NightGround";
  static constexpr const char* MusicPath = "Music/Map";

  // Registers every template but the scene's; the scene's builder is BuildScene.
  static void Register();
  static void BuildScene(engine::GameObject& root);
};

}  // namespace game
