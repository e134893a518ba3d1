#include "game/GameScenes.h"

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "framework/GameManager.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "ui/TransitionUIMgr.h"

namespace game {
namespace {

// What every scene holds: the game manager (the first one survives, later
// copies remove themselves), the host of command sequences and the screen transition.
void AddFrameworkObjects() {
  engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
  engine::GameObject::Create("TransitionUI")->AddComponent<Game::UI::TransitionUIMgr>();
}

void BuildMenu() { AddFrameworkObjects(); }

void BuildMain() { AddFrameworkObjects(); }

}  // namespace

void GameScenes::Register() {
  engine::SceneManager::RegisterScene("Menu", BuildMenu);
  engine::SceneManager::RegisterScene("Main", BuildMain);
}

}  // namespace game
