// The in-game scenes of "Main": one template per scene type, and the scene
// switcher that makes them, with the pivot its ground turn uses and the camera
// that watches the turn. The scene types that have no scene of their own yet
// get the least scene: a coloured ground with its title, and a way on.
#pragma once
#include <string>

namespace Game::Scene {
class SceneSwitcher;
}

namespace game {

// The template path of each in-game scene ("Scenes/" + the scene type's name).
std::string InGameSceneTemplatePath(int sceneType);
// Every in-game scene template, the battle's among them.
void RegisterInGameSceneTemplates();
// The switcher of the scene being built, with every template that exists.
Game::Scene::SceneSwitcher* AddSceneSwitcher();

}  // namespace game
