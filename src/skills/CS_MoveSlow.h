// A slow walker: the card's move is switched on at every other run of this
// skill, starting with the first run after it is added. While the next run will
// switch the move on, the cell it will step into is outlined with dashes and a
// line joins it to the card. Whether the switch reaches the move of the same
// action or the next depends on the two skills' priorities in their assets.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "engine/Object.h"

class Indicator;

namespace Game::Cards::Skill {

class GridIndicator;

class CS_MoveSlow : public CardSkillBase {
 public:
  static constexpr const char* PreviewGridDescription = "此单位下回合将<action>移动</action>到这里。";
  static constexpr float PreviewLineWidth = 0.009f;

  CS_MoveSlow();
  ~CS_MoveSlow() override;

  // 1: the move is off and the next run switches it on; 0: the other way round.
  int MoveCounter = 1;
  engine::Ref<CardDriver> bindDriver;
  engine::Ref<GridIndicator> previewDashedObject;
  std::unique_ptr<Indicator> previewMoveIndicator;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

  void TriggerMove(bool isAble);
  void RefreshMovePreview();
  void ClearMovePreview();
  bool WillMoveOnNextExecute() const { return MoveCounter == 1; }
};

}  // namespace Game::Cards::Skill
