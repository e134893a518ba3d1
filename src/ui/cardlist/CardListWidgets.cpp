/*
 * Makes card data for the list viewer, and canvas cards whose clicks run a callback or open merge
 * formulas. The merge overlay runs in a cycle: StartDetect takes the input handle and lays out the
 * copies, a click goes to OpenFormula, and that ends the detection before it opens the target.
 * EndDetect and OnDisable both go through ClearGenerated, so the copies and the handle are given
 * up together.
 */
#include "ui/cardlist/CardListWidgets.h"

#include "cards/Card.h"
#include "cards/CardDescriber.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "cards/view/ICardView.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/input/MyInput.h"
#include "ui/MergeFormulaTargetUtility.h"
#include "ui/UICardDisplayManager.h"

namespace Game::UI {

// ---- the atlas ----

const std::vector<std::shared_ptr<Game::Cards::Card>>& PlantAtalas::Cards() {
  if (built_) return cardDatas;
  // Set before the table is looked at, so the first call settles the contents: the card
  // configuration has to be loaded by then.
  built_ = true;
  if (!Game::Cards::ConfigLoader::CardConfigsDic) return cardDatas;
  for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic)
    if (config)
      if (auto card = Game::Cards::CardFactory::CreateCard(*config, false)) cardDatas.push_back(card);
  return cardDatas;
}

void PlantAtalas::OpenAtlas() {
  const auto& cards = Cards();
  if (UICardDisplayManager* list = UICardDisplayManager::Instance())
    list->Display(cards, UICardDisplayManager::SortType::ByRarity, nullptr);
}

// ---- pick one of a few ----

void DrawCardUI::Awake() {
  Quillmoor::Service<Game::Scene::Battle::IDrawCardChooser>::Register(this);
  gameObject()->SetActive(false);
}

void DrawCardUI::OnDestroy() { Quillmoor::Service<Game::Scene::Battle::IDrawCardChooser>::Unregister(this); }

// Replaces the row with one canvas card for each entry; a card whose driver can't be made is left
// out. It neither shows nor closes the chooser, which ShowUI and CloseUI do.
void DrawCardUI::Select(const std::vector<std::shared_ptr<Game::Cards::Card>>& cards, OnCardSelect onSelect) {
  engine::GameObject* rect = CardRect ? CardRect.Get() : gameObject();
  for (engine::Transform* child : rect->transform().children()) engine::Destroy(child->gameObject());
  for (const auto& card : cards) {
    UICardDriver* driver = Game::Cards::CardFactory::CreateUICardDriver(card);
    if (!driver) continue;
    driver->transform().SetParent(&rect->transform(), false);
    driver->transform().SetLocalScale(glm::vec3(1.0f));
    // The listener holds its own copies of the callback and the card, so both outlive this call.
    if (auto* button = driver->gameObject()->GetComponent<engine::ui::Button>())
      button->onClick.AddListener([onSelect, card] {
        if (onSelect) onSelect(card);
      });
  }
}

// ---- the merge detection overlay ----

void MergeDetectPanel::Awake() {
  if (DetectRect) detectRectTransform = DetectRect->GetComponent<engine::ui::RectTransform>();
}

std::vector<IMergeFormulaTarget*> MergeDetectPanel::FindAllAvaiableCard() {
  return MergeFormulaTargetUtility::FindAllTargetsInScene();
}

void MergeDetectPanel::StartDetect() {
  if (!DetectRect) {
    engine::Log::Warning("[MergeDetectPanel] DetectRect is not assigned.");
    return;
  }
  // Taken once even if detection is started again, since ClearGenerated returns it a single time.
  if (!holdsHandle_) MyInput::Handle(HandleName);
  holdsHandle_ = true;
  DetectRect->SetActive(true);
  if (!worldCamera) worldCamera = engine::Camera::main();
  engine::ui::Canvas* canvas = DetectRect->GetComponentInParent<engine::ui::Canvas>();
  // On an overlay canvas uiCamera stays null; other canvases use their event camera, or the main
  // one if none is set.
  if (!uiCamera && canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay)
    uiCamera = canvas->eventCamera() ? canvas->eventCamera() : engine::Camera::main();
  for (IMergeFormulaTarget* target : FindAllAvaiableCard()) {
    auto card = target->MergeFormulaCard();
    if (!card) continue;
    UICardDriver* driver = Game::Cards::CardFactory::CreateUICardDriver(card);
    if (!driver) continue;
    driver->transform().SetParent(&DetectRect->transform(), true);
    driver->transform().SetAsLastSibling();
    driver->transform().SetLocalScale(glm::vec3(Size));
    auto* rect = engine::ui::EnsureRect(driver->gameObject());
    // With anchors and pivot in the middle, the anchored position set below is an offset from the
    // centre of DetectRect.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    if (worldCamera && detectRectTransform) {
      const glm::vec2 screen(worldCamera->WorldToScreenPoint(target->MergeDetectWorldPosition()));
      glm::vec2 local;
      if (engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(detectRectTransform, screen, uiCamera,
                                                                               local))
        rect->SetAnchoredPosition(local);
    }
    if (auto* button = driver->gameObject()->GetComponent<engine::ui::Button>()) {
      engine::Ref<MergeDetectPanel> live(this);
      // The target may go before the click (a card killed meanwhile).
      engine::Ref<engine::Object> targetAlive(dynamic_cast<engine::Object*>(target));
      // Drops whatever listeners the new card came with, so a click does nothing but open the
      // formulas.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([live, target, targetAlive] {
        if (live && targetAlive) live->OpenFormula(target);
      });
    }
    generatedCards.emplace_back(driver);
  }
}

// The browser is checked before EndDetect, so without one the overlay stays up. With one, the
// copies are cleared and the input handle returned before the formulas open.
void MergeDetectPanel::OpenFormula(IMergeFormulaTarget* target) {
  if (!target) return;
  if (!Quillmoor::Service<IMergeFormulaBrowser>::Get()) {
    engine::Log::Warning("[MergeDetectPanel] MergeFormulaPanel not found.");
    return;
  }
  EndDetect();
  MergeFormulaTargetUtility::TryOpen(target);
}

// Can be called twice in a row: the second time the list is empty and holdsHandle_ is false, so
// the handle isn't returned again.
void MergeDetectPanel::ClearGenerated() {
  for (auto& card : generatedCards)
    if (card) engine::Destroy(card->gameObject());
  generatedCards.clear();
  if (holdsHandle_) MyInput::ReturnHandle(HandleName);
  holdsHandle_ = false;
}

void MergeDetectPanel::EndDetect() {
  ClearGenerated();
  if (DetectRect) DetectRect->SetActive(false);
}

// Covers a panel switched off without EndDetect, which would otherwise keep the input handle.
void MergeDetectPanel::OnDisable() { ClearGenerated(); }

void MergeDetectPanel::ClearInput() { MyInput::CLear(); }

// ---- a canvas card's click opens its formulas ----

void UICardMergeClickEventRegister::OnEnable() {
  // Passing this as the owner lets OnDisable remove just this listener; without that, each
  // enabling would add another.
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
    button->onClick.AddListener([this] { OpenMergeFormulaPanel(); }, this);
}

void UICardMergeClickEventRegister::OnDisable() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->onClick.RemoveListenersOf(this);
}

void UICardMergeClickEventRegister::OpenMergeFormulaPanel() {
  MergeFormulaTargetUtility::TryOpen(gameObject()->GetComponent<IMergeFormulaTarget>());
}

}  // namespace Game::UI
