// The browser of merge formulas: for a card type, one row per formula it takes
// part in (the two ingredients and the output as canvas cards, locks on locked
// parts), the formulas the deck can make now first. Clicking a card of a row
// browses that card's formulas; back walks the history; close ends it. While it
// exists it is the game's IMergeFormulaBrowser.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "ui/MergeFormulaTargetUtility.h"

namespace engine {
class GameObject;
struct Template;
namespace ui {
class Image;
}
}  // namespace engine
namespace Game::Cards {
class MergeSO;
}

namespace Game::UI {

class UICardDriver;

// One formula row.
class MergeFormulaContent : public engine::Behaviour {
 public:
  engine::Ref<UICardDriver> cardA;
  engine::Ref<UICardDriver> cardB;
  engine::Ref<UICardDriver> cardOutPut;
  engine::Ref<engine::ui::Image> backGroundImage;

  void Init(Game::Cards::CardType typeA, Game::Cards::CardType typeB, Game::Cards::CardType typeOutput,
            bool lockIngredientA, bool lockIngredientB, bool lockOutput);
  void Init(std::shared_ptr<Game::Cards::Card> a, std::shared_ptr<Game::Cards::Card> b,
            std::shared_ptr<Game::Cards::Card> output, bool lockIngredientA, bool lockIngredientB, bool lockOutput);
  void SetBackGroundColor(const std::string& colorStr);
};

class MergeFormulaPanel : public Quillmoor::BaseMonoManager<MergeFormulaPanel>, public IMergeFormulaBrowser {
 public:
  using FormulaPtr = std::shared_ptr<Game::Cards::MergeSO>;
  static constexpr const char* HandleName = "MergeFormulaPanel";
  static constexpr const char* OutputRowColor = "#c6c6c6d2";

  engine::Ref<engine::GameObject> viewRoot;
  const engine::Template* formulaContentPrefab = nullptr;
  engine::Ref<engine::GameObject> contentParent;
  std::vector<engine::Ref<MergeFormulaContent>> contents;
  std::vector<Game::Cards::CardType> historyStack;
  std::optional<Game::Cards::CardType> currentCardType;

  // The browser on a canvas of its own under `parent`, closed.
  static MergeFormulaPanel* CreateOnCanvas(engine::Transform& parent);
  // The formula row template, registered once.
  static const engine::Template& RowTemplate();

  void OnEnable() override;
  void OnDisable() override;

  bool Open(IMergeFormulaTarget* target) override;
  void Show(Game::Cards::CardType type);
  void UnDO();
  void Close();

  // The makeable ones first (both ingredient types in the deck; a formula of
  // two cards of one type needs two such cards), then by the output's type;
  // equal keys keep their order.
  static std::vector<FormulaPtr> OrderFormulas(std::vector<FormulaPtr> formulas,
                                               const std::map<Game::Cards::CardType, int>& deckCounts);

 private:
  bool DisplayInternal(Game::Cards::CardType type);
  void DestroyRows();
  bool holdsHandle_ = false;
};

}  // namespace Game::UI
