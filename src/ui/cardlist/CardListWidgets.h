// The small card widgets the scene screens build on:
// - PlantAtalas, the card atlas: every card identity of the game in the list
//   viewer, by rarity;
// - DrawCardUI, a pick-one-of-N row of canvas cards;
// - MergeDetectPanel, an overlay that puts a clickable copy over every card on
//   screen that has merge formulas, holding the handle "MergeDetect";
// - UICardMergeClickEventRegister, which makes a canvas card's click open its
//   formulas.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "cards/describe/IDescriberMessage.h"
#include "cards/view/CardForDisplay.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
class Transform;
namespace anim {
class Animator;
}
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Game::Cards {
class Card;
class ICardView;
}  // namespace Game::Cards

namespace Game::UI {

class UICardDriver;
class IMergeFormulaTarget;

class PlantAtalas : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Game::Cards::Card>> cardDatas;
  void OpenAtlas();
  // One friendly card per configured identity, made once and kept.
  const std::vector<std::shared_ptr<Game::Cards::Card>>& Cards();

 private:
  bool built_ = false;
};

// Hidden while idle, so it is the battle's chooser from its creation to its
// destruction rather than only while shown.
class DrawCardUI : public engine::Behaviour, public Game::Scene::Battle::IDrawCardChooser {
 public:
  engine::Ref<engine::GameObject> CardRect;

  void Awake() override;
  void OnDestroy() override;
  void ShowUI() override { gameObject()->SetActive(true); }
  void CloseUI() override { gameObject()->SetActive(false); }
  void Select(const std::vector<std::shared_ptr<Game::Cards::Card>>& cards, OnCardSelect onSelect) override;
};

class MergeDetectPanel : public engine::Behaviour {
 public:
  static constexpr const char* HandleName = "MergeDetect";

  engine::Ref<engine::GameObject> DetectRect;
  std::vector<engine::Ref<UICardDriver>> generatedCards;
  engine::ui::RectTransform* detectRectTransform = nullptr;
  engine::Camera* uiCamera = nullptr;
  engine::Camera* worldCamera = nullptr;
  float Size = 0.5f;

  void Awake() override;
  void StartDetect();
  void EndDetect();
  void ClearInput();
  std::vector<IMergeFormulaTarget*> FindAllAvaiableCard();
  void OpenFormula(IMergeFormulaTarget* target);
  void OnDisable() override;

 private:
  void ClearGenerated();
  bool holdsHandle_ = false;
};

class UICardMergeClickEventRegister : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OpenMergeFormulaPanel();
};

}  // namespace Game::UI
