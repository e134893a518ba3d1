// Shared set-up of the battle heads-up tests: bare cards (a record, no skills)
// and a helper that makes one scene component.
#pragma once
#include <gtest/gtest.h>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/view/CardTemplates.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/AnimatedText.h"
#include "ui/CardTweenPanel.h"
#include "ui/NextTurnEnemyIndicatorUI.h"
#include "ui/UICardDisplayManager.h"

namespace hudtests {

using Game::Cards::Card;
using Game::Cards::CardData;
using Game::Cards::CardType;
using CardPtr = std::shared_ptr<Card>;

inline CardPtr Bare(CardType type = CardType::PeaShooter) {
  auto data = std::make_shared<CardData>();
  data->CardType = type;
  return std::make_shared<Card>(data);
}
inline std::vector<CardPtr> Bare(int count) {
  std::vector<CardPtr> cards;
  for (int i = 0; i < count; ++i) cards.push_back(Bare());
  return cards;
}

class BattleHudTest : public testsupport::EngineTest {
 protected:
  // Canvas cards for the flights and the lists.
  void SetUp() override {
    EngineTest::SetUp();
    Game::Cards::CardTemplates::Register();
  }
  template <class T>
  T* Make(const char* name) {
    engine::World::BeginBatch();
    T* made = engine::GameObject::Create(name)->AddComponent<T>();
    engine::World::EndBatch();
    return made;
  }
};

}  // namespace hudtests
