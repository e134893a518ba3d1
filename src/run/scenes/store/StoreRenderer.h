// Puts the store's offers on the table: each kind in the first free slot of its
// own row, made from its template, and colours the price labels by what the
// run can afford, once per frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "cards/ItemType.h"

namespace engine {
struct Template;
}
namespace Game::Cards {
class CardConfig;
class MergeSO;
}  // namespace Game::Cards

namespace Game::Scene::Store {

class StoreItem;
class StoreItemSlot;

class StoreRenderer : public engine::Behaviour {
 public:
  static inline const engine::Color AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const engine::Color UnaffordableColor{1.0f, 0.3f, 0.3f, 1.0f};

  const engine::Template* StoreCardPrefab = nullptr;
  const engine::Template* StoreItemPrefab = nullptr;
  const engine::Template* StoreMergeFormulaPrefab = nullptr;
  std::vector<engine::Ref<StoreItemSlot>> CardAlternativePos;
  std::vector<engine::Ref<StoreItemSlot>> FormulaAlternativePos;
  std::vector<engine::Ref<StoreItemSlot>> RelicAlternativePos;
  std::vector<engine::Ref<StoreItem>> items;

  // Each returns the new offer, or none when its row has no free slot or the template is missing.
  StoreItem* DisplayCard(const Game::Cards::CardConfig& config, int price);
  StoreItem* DisplayFormula(const Game::Cards::MergeSO& formula, int price);
  StoreItem* DisplayRelic(Game::ITEM::ItemType itemType, int price);
  static StoreItemSlot* GetAvaiableSlot(const std::vector<engine::Ref<StoreItemSlot>>& slots);
  void RegisterItem(StoreItem& item);
  void CheckText();
  void Clear();

  void Update() override { CheckText(); }
  void OnDisable() override;

 private:
  template <class Offer>
  Offer* Make(const engine::Template* prefab, const std::vector<engine::Ref<StoreItemSlot>>& slots);
  void DropDestroyed();
};

}  // namespace Game::Scene::Store
