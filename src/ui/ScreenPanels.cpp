/*
 * Creates the screen's card and tooltip panels under one common root object. The hover checker
 * sits on the describer's own object and the older hover view below it.
 */
#include "ui/ScreenPanels.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/CardTweenPanel.h"
#include "ui/FloatTextUI.h"
#include "ui/UICardDisplayManager.h"
#include "ui/describe/CardInfoChecker.h"
#include "ui/describe/Describer.h"
#include "ui/hover/HoverUI.h"
#include "ui/merge/MergeFormulaPanel.h"

namespace Game::UI {

void ScreenPanels::Build(engine::Transform* parent) {
  // The panels are made in a fixed sequence as children of this root, with the merge formula panel
  // last.
  engine::GameObject* root = engine::GameObject::Create("ScreenPanels", parent);
  Describer* describer = Describer::CreateOnCanvas(root->transform());
  describer->gameObject()->AddComponent<CardInfoChecker>();
  // The older tooltip stack: present for what answers its contracts, shown by nothing.
  engine::GameObject* hover = engine::GameObject::Create("HoverUI", &describer->transform());
  engine::ui::EnsureRect(hover)->StretchToParent();
  engine::GameObject* view = engine::GameObject::Create("ViewRoot", &hover->transform());
  engine::ui::EnsureRect(view);
  // The view starts switched off, so the hover stack draws nothing until something activates
  // ViewRoot.
  view->SetActive(false);
  auto* hoverUI = hover->AddComponent<HoverUI>();
  hoverUI->ViewRoot = view;
  hoverUI->canvasGroup = hover->AddComponent<engine::ui::CanvasGroup>();
  // Keeps the stack from catching the pointer meant for what lies beneath it.
  hoverUI->canvasGroup->blocksRaycasts = false;
  FloatTextUI::CreateOnCanvas(root->transform());
  CardTweenPanel::CreateOnCanvas(root->transform());
  UICardDisplayManager::CreateOnCanvas(root->transform());
  MergeFormulaPanel::CreateOnCanvas(root->transform());
}

}  // namespace Game::UI
