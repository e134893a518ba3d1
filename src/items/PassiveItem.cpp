/*
 * Carries out an item's behaviour by handing its hooks to a logic object created by class name.
 * InitLogic has to succeed with a script before OnAcquire and OnRemove do anything; counter
 * changes and effect feedback go out through the shared events instead.
 */
#include "items/PassiveItem.h"

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "items/ItemLogic.h"

namespace Game::ITEM {

// A listener that calls Counter() during the event still gets the old value: going from 3 to 4, it
// is passed 4 while Counter() returns 3.
void PassiveItem::SetCounter(int value) {
  if (UpdateCounterEvent) UpdateCounterEvent->Invoke(value);
  counter = value;
}

bool PassiveItem::InitLogic(const std::string& script) {
  const std::string typeName = Quillmoor::EnumToString(type);
  if (script.empty()) {
    engine::Log::Error(typeName + " logic script is not assigned");
    // True here means the item is kept, with logic left null.
    return true;
  }
  const std::string className = std::string(ItemLogic::ClassPrefix) + script;
  std::unique_ptr<ItemLogic> made = engine::ClassRegistry::Create<ItemLogic>(className);
  if (!made) {
    engine::Log::Error("[PassiveItem] " + typeName + ": no item logic class " + className +
                       "; the item is not added");
    return false;
  }
  logic = std::move(made);
  // The logic gets its item before OnAdd, so the hook can already use it.
  logic->SetItem(this);
  logic->OnAdd();
  return true;
}

void PassiveItem::OnAcquire() {
  if (logic) logic->OnAcquire();
}

void PassiveItem::OnRemove() {
  if (logic) logic->OnRemove();
}

void PassiveItem::TriggerEffectFeedback() {
  if (TriggerEffectEvent) TriggerEffectEvent->Invoke();
}

std::string PassiveItem::GetRichTextName() const {
  std::string result;
  switch (rarity) {
    case ItemRarity::Normal: result = "<color=#BBBBBB>" + Name + "</color>"; break;
    case ItemRarity::Rare: result = "<color=#00FFff>" + Name + "</color>"; break;
    case ItemRarity::Epic: result = "<rainb>" + Name + "</rainb>"; break;
    // A value outside the enum leaves the name uncoloured but still enlarged.
    default: result = Name; break;
  }
  return "<size=130%>" + result + "</size>";
}

}  // namespace Game::ITEM
