// What shows the run's counters: the player's health over its maximum, the
// money and the deck's size.
#pragma once

namespace Game::UI {

class IPlayerStatusUI {
 public:
  virtual ~IPlayerStatusUI() = default;
  virtual void SetHpText(int current, int max) = 0;
  virtual void SetMoneyText(int value) = 0;
  virtual void SetCardPileText(int count) = 0;
};

}  // namespace Game::UI
