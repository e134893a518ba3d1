/*
 * Builds a full-screen loss overlay and reveals it when the game-lose event arrives. The component
 * sits on the canvas layer while the visible part is a child that starts inactive, so the listener
 * registered on enabling works before anything shows. The handler is a routine whose real-time
 * wait delays its own end.
 */
#include "ui/display/DeathPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/event/Delegate.h"
#include "framework/event/EventMgrCoroutine.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {

using Quillmoor::Event::EventMgrCoroutine;

DeathPanel* DeathPanel::Build(engine::GameObject& root) {
  // Over the game and its windows, under the covering transition.
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, 90);
  engine::GameObject& layer = *canvas->gameObject();
  layer.SetName("DeathCanvas");
  auto* panel = layer.AddComponent<DeathPanel>();
  engine::GameObject* main = engine::GameObject::Create("DeathPanel", &layer.transform());
  auto* rect = engine::ui::EnsureRect(main);
  // Anchors on opposite corners with a zero size delta stretch the tinted picture over the whole
  // layer, whatever its size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  main->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.08f, 0.0f, 0.0f, 0.6f));
  engine::ui::Text* title = Kit::MakeLine(main->transform(), "你倒下了", 120.0f, 1200.0f);
  title->SetColor(engine::Color(1.0f, 0.35f, 0.3f, 1.0f));
  title->bold = true;
  title->rectTransform()->SetAnchoredPosition({0, 60});
  engine::ui::Text* line = Kit::MakeLine(main->transform(), "这一局结束了，即将回到主菜单", 44.0f, 1200.0f);
  line->rectTransform()->SetAnchoredPosition({0, -80});
  // Only the child is hidden: deactivating the layer would run OnDisable and drop the listener
  // that has to reveal it.
  main->SetActive(false);
  panel->main = main;
  return panel;
}

void DeathPanel::OnEnable() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameLose>(Quillmoor::Bind<&DeathPanel::OnGameLose>(this), 0);
}

void DeathPanel::OnDisable() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameLose>(Quillmoor::Bind<&DeathPanel::OnGameLose>(this));
}

engine::Routine DeathPanel::OnGameLose(EventDefine_Game::OnGameLose*) {
  // Camera and sound are both optional here; without either the panel still shows and the wait
  // still runs.
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->PostProcess(Game::PostProcessType::Lose, 0.0f, 1.0f);
  if (auto* sound = Quillmoor::Audio::Audio3DManager::Instance())
    sound->PlayAtPosition(LoseSound, glm::vec3(0.0f), 0.7f, 1.0f);
  if (engine::GameObject* panel = main.Get()) panel->SetActive(true);
  // Real seconds: a run lost during a slowed or hastened action phase holds as long.
  co_await engine::WaitRealSeconds{HoldSeconds};
}

}  // namespace Game::UI
