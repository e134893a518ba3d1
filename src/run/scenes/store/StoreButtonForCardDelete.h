// The store's paid card removal: 75 for the first removal of a run, 25 more for
// each one after, chosen in the card list picker. A removal saves the run with
// the store's offers; a cancelled one changes and saves nothing. The label
// shows the next price, red while the run cannot pay it.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Text;
}

namespace Game::Scene::Store {

class StoreButtonForCardDelete : public engine::Behaviour {
 public:
  static constexpr int PriceIncreasePerDelete = 25;
  static constexpr int BasePrice = 75;
  static constexpr const char* Hint = "Select 1 card to remove";
  static inline const engine::Color UnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

  engine::Ref<engine::ui::Text> priceText;
  engine::Color defaultPriceColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool isDeleting = false;

  void Awake() override;
  void OnEnable() override { RefreshPriceText(); }
  void Update() override { RefreshPriceText(); }

  void StartDelete();
  void RefreshPriceText();
  // The price the label shows: the stored one, at least 75.
  static int ShownPrice();

 private:
  engine::Routine DeleteRoutine();
  int shownPrice_ = -1;
  bool shownAffordable_ = false;
};

}  // namespace Game::Scene::Store
