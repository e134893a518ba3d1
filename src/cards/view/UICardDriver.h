// The component of a canvas card (lists, rewards, description windows, formula
// panels, flights to a pile): binds a card to its canvas view, routes the card's
// one root button to the selection or the normal click handler its owner sets,
// shows maximum health while hovered and answers the description window and the
// formula browser. It never changes the card.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "cards/describe/IDescriberMessage.h"
#include "cards/view/IMergeFormulaTarget.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "framework/event/Delegate.h"

namespace engine::ui {
class Button;
}
namespace Game::Cards {
class CardUIRenderer;
}

namespace Game::UI {

class UICardDriver : public engine::Behaviour,
                     public IDescriberMessage,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public IMergeFormulaTarget {
 public:
  // Handlers compare by their target and operation (Quillmoor::Bind), so configuring
  // the same handler again is recognised.
  using ClickHandler = Quillmoor::Delegate<void(UICardDriver*)>;

  Cards::CardUIRenderer* view = nullptr;
  engine::Ref<engine::ui::Button> rootButton;
  std::shared_ptr<Cards::Card> card;
  ClickHandler selectionClick;
  ClickHandler normalClick;
  bool selectionModeConfigured = false;
  ClickHandler selectionHandlerConfigured;
  ClickHandler normalHandlerConfigured;

  void Init(std::shared_ptr<Cards::Card> newCard);
  void Rebind(std::shared_ptr<Cards::Card> newCard);
  void ConfigureSelectionMode(bool enabled, ClickHandler onClicked);
  void ConfigureNormalClick(ClickHandler onClicked);
  void PlaySelectionEnteredBounce();
  void SetSelectionHighlight(bool visible);
  void SetMergeLockVisible(bool visible);

  std::optional<std::vector<DescriberMessage>> GetMessage() override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  std::shared_ptr<Cards::Card> MergeFormulaCard() override { return card; }
  bool CanOpenMergeFormula() override;
  bool CanOpenFromDetect() override { return false; }
  glm::vec3 MergeDetectWorldPosition() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void BindRootButton();
  void OnRootButtonClicked();
};

}  // namespace Game::UI
