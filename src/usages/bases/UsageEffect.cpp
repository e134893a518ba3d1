#include "usages/bases/UsageEffect.h"

#include <utility>

#include "cards/CardDriver.h"
#include "cards/CardUsage.h"
#include "framework/input/MyInput.h"

namespace Game::Cards::Usage {

EffectHandle::EffectHandle(std::string handleName) : name_(std::move(handleName)) { MyInput::Handle(name_); }

EffectHandle::~EffectHandle() { MyInput::ReturnHandle(name_); }

void SendOffPlayedCard(CardUsage& usage) {
  // On the card's own object: the removal's first step runs now (pile, Dead
  // state, kill messages) and the object is gone at the end of the frame.
  if (CardDriver* driver = usage.driver) driver->StartDriverCoroutine(driver->DestroySelf(true));
}

}  // namespace Game::Cards::Usage
