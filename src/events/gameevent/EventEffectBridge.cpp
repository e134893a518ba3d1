/*
 * Turns the script's calls into changes to the run. RegisterWith walks one fixed table of names
 * and functions; when the script calls a name, its function reads the arguments into C++ types,
 * calls a static method here or in EventRequests, and hands back one boolean or nothing. The
 * methods keep no state between calls: the run, the deck helper or the scene switcher is reached
 * anew each time. A method that returns false has changed nothing, so a script can test a price
 * and pay it in one call. The requests only start work; the script receives no outcome from them.
 */
#include "events/gameevent/EventEffectBridge.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/DeckPileType.h"
#include "battle/DeckUtils.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/script/LuaState.h"
#include "events/gameevent/EventRequests.h"
#include "events/gameevent/IEventRun.h"
#include "framework/Service.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::GameEvent {

using engine::script::LuaArgs;
using engine::script::LuaState;
using engine::script::LuaValue;
using Game::Cards::CardType;
using Game::ITEM::ItemType;

namespace {

constexpr const char* kTag = "[EventEffectBridge] ";
// A script's count is outside input: one call never loops more than this.
constexpr int kMaxCardsPerCall = 100;

// Gives null both when no run is registered and when the run has no player yet, so callers need a
// single check before they touch health, money or items.
IEventRun* RunWithPlayer() {
  IEventRun* run = Quillmoor::Service<IEventRun>::Get();
  return run && run->HasPlayer() ? run : nullptr;
}

// A value of the enumeration given by its number or its name; defined values only.
template <Quillmoor::NamedEnum E>
std::optional<E> EnumFrom(const LuaValue& value) {
  const auto& table = Quillmoor::EnumNames<E>::Table();
  // An integer is cast first and then checked against the name table, so a number without a
  // defined value gives none and never reaches the run as a stray enumeration value. Text goes by
  // name; a value of another kind, nil included, gives none.
  if (value.IsInteger()) {
    const auto candidate = static_cast<E>(value.AsInteger());
    if (table.IsDefined(candidate)) return candidate;
    return std::nullopt;
  }
  if (value.IsString()) return table.FromName(value.text);
  return std::nullopt;
}

// For a required argument. Nothing is returned after Fail, so this relies on Fail leaving the
// function by raising the script error.
template <Quillmoor::NamedEnum E>
E EnumArg(const LuaArgs& args, std::size_t index, const char* typeName) {
  if (auto value = EnumFrom<E>(args.At(index))) return *value;
  args.Fail(index, typeName);
}

// An array of enumeration values (read at 1, 2, … to the first gap); nil is an
// empty array.
template <Quillmoor::NamedEnum E>
std::vector<E> EnumArrayArg(LuaState& lua, const LuaArgs& args, std::size_t index, const char* typeName) {
  std::vector<E> values;
  const LuaValue& array = args.At(index);
  if (array.IsNil()) return values;
  if (!array.IsTable()) args.Fail(index, std::string("array of ") + typeName);
  // Lua arrays start at 1. The table { 6, "PeaShooter" } yields two values, while { 6, nil, 7 }
  // yields only the first, because reading stops at the nil.
  for (long long i = 1;; ++i) {
    LuaValue element = lua.Get(array.ref, i);
    if (element.IsNil()) break;
    auto value = EnumFrom<E>(element);
    // One bad element fails the whole call. The list is built before the operation runs, so
    // nothing has been given at that point.
    if (!value) args.Fail(index, std::string("array of ") + typeName);
    values.push_back(*value);
  }
  return values;
}

// Lua integers have 64 bits. Clamping before the cast keeps the sign and the rough size, where a
// plain cast could wrap: 5,000,000,000 becomes 2,000,000,000, which still fits an int and leaves
// room for small additions such as the + 1 on a random range.
int IntArg(const LuaArgs& args, std::size_t index) {
  const long long value = args.Int(index);
  return static_cast<int>(std::clamp<long long>(value, -2'000'000'000LL, 2'000'000'000LL));
}

using Results = std::vector<LuaValue>;
using Operation = std::function<Results(LuaState&, const LuaArgs&)>;

Results None() { return {}; }
Results Bool(bool value) { return {LuaValue::Bool(value)}; }

// The one list of what the script can call. It is built on the first call and then kept, so names
// and functions come from the same entries and in the same order for OperationNames and
// RegisterWith. Functions that serve two names are made once as local constants and added twice.
// Argument indexes count from 0 here, although the script counts its arguments from 1.
const std::vector<std::pair<std::string, Operation>>& Operations() {
  static const std::vector<std::pair<std::string, Operation>> operations = [] {
    std::vector<std::pair<std::string, Operation>> list;
    const Operation spendMoney = [](LuaState&, const LuaArgs& a) { return Bool(EventEffectBridge::SpendMoney(IntArg(a, 0))); };
    const Operation loseMaxHp = [](LuaState&, const LuaArgs& a) { return Bool(EventEffectBridge::LoseMaxHp(IntArg(a, 0))); };
    const Operation loseHp = [](LuaState&, const LuaArgs& a) { return Bool(EventEffectBridge::LoseHp(IntArg(a, 0))); };
    const Operation gainRandomItem = [](LuaState& lua, const LuaArgs& a) {
      EventEffectBridge::GainRandomItem(EnumArrayArg<ItemType>(lua, a, 0, "ItemType"));
      return None();
    };
    const Operation gainItem = [](LuaState&, const LuaArgs& a) {
      EventEffectBridge::GainItem(EnumArg<ItemType>(a, 0, "ItemType"));
      return None();
    };
    const Operation gainCard = [](LuaState&, const LuaArgs& a) {
      EventEffectBridge::GainCard(EnumArg<CardType>(a, 0, "CardType"));
      return None();
    };
    const Operation gainCards = [](LuaState&, const LuaArgs& a) {
      EventEffectBridge::GainCards(EnumArg<CardType>(a, 0, "CardType"), IntArg(a, 1));
      return None();
    };
    const Operation gainRandomCard = [](LuaState& lua, const LuaArgs& a) {
      EventEffectBridge::GainRandomCard(EnumArrayArg<CardType>(lua, a, 0, "CardType"));
      return None();
    };
    list.emplace_back("SpendMoney", spendMoney);
    list.emplace_back("LoseMaxHp", loseMaxHp);
    list.emplace_back("LoseHp", loseHp);
    list.emplace_back("OpenScene", [](LuaState&, const LuaArgs& a) {
      return Bool(EventEffectBridge::OpenScene(EnumArg<Game::Scene::SceneType>(a, 0, "SceneType")));
    });
    list.emplace_back("GainMoney", [](LuaState&, const LuaArgs& a) {
      EventEffectBridge::GainMoney(IntArg(a, 0));
      return None();
    });
    list.emplace_back("GainRandomItem", gainRandomItem);
    list.emplace_back("GainItem", gainItem);
    list.emplace_back("GainCard", gainCard);
    list.emplace_back("GainCards", gainCards);
    list.emplace_back("GainRandomCard", gainRandomCard);
    list.emplace_back("IsMobilePlatform",
                      [](LuaState&, const LuaArgs&) { return Bool(EventEffectBridge::IsMobilePlatform()); });
    // The number and card type are required in this order: cards to remove, reward type, reward
    // count. The hint comes last and may be left out.
    const Operation removeThenGain = [](LuaState&, const LuaArgs& a) {
      EventRequests::RemoveThenGainCards(IntArg(a, 0), EnumArg<CardType>(a, 1, "CardType"), IntArg(a, 2),
                                         a.OptionalString(3));
      return None();
    };
    list.emplace_back("RequestSelectCardsAndRemoveThenGainCards", removeThenGain);
    list.emplace_back("RequestSelectSkillAddTag", [](LuaState&, const LuaArgs& a) {
      EventRequests::SelectSkillAddTag(a.OptionalString(0), a.OptionalString(1));
      return None();
    });
    list.emplace_back("RequestLoseMaxHpThenSelectSkillAddTag", [](LuaState&, const LuaArgs& a) {
      EventRequests::LoseMaxHpThenSelectSkillAddTag(IntArg(a, 0), a.OptionalString(1), a.OptionalString(2));
      return None();
    });
    list.emplace_back("RequestLoseMaxHpThenSelectSkillAddTagAndCost", [](LuaState&, const LuaArgs& a) {
      EventRequests::LoseMaxHpThenSelectSkillAddTagAndCost(IntArg(a, 0), a.OptionalString(1), IntArg(a, 2),
                                                           a.OptionalString(3));
      return None();
    });
    list.emplace_back("RequestPaintCardAndGainRandomMoney", [](LuaState&, const LuaArgs& a) {
      EventRequests::PaintCardAndGainRandomMoney(IntArg(a, 0), IntArg(a, 1), a.OptionalString(2));
      return None();
    });
    list.emplace_back("RequestSelectPlantForFragilePowerTrade", [](LuaState&, const LuaArgs& a) {
      EventRequests::SelectPlantForFragilePowerTrade(a.OptionalString(0));
      return None();
    });
    list.emplace_back("RequestSelectPlantsForMaxHealthBonus", [](LuaState&, const LuaArgs& a) {
      EventRequests::SelectPlantsForMaxHealthBonus(IntArg(a, 0), IntArg(a, 1), a.OptionalString(2));
      return None();
    });
    list.emplace_back("RequestSelectRandomPlantsToGain", [](LuaState&, const LuaArgs& a) {
      EventRequests::SelectRandomPlantsToGain(IntArg(a, 0), IntArg(a, 1), a.OptionalString(2));
      return None();
    });
    list.emplace_back("RequestTransformCardsAndGainWither", [](LuaState&, const LuaArgs& a) {
      EventRequests::TransformCardsAndGainWither(IntArg(a, 0), IntArg(a, 1), a.OptionalString(2));
      return None();
    });
    // Second names for operations already in the list. Each shares the function of its first name,
    // so a change to spendMoney, for instance, reaches both SpendMoney and TryCostMoney.
    list.emplace_back("TryCostMoney", spendMoney);
    list.emplace_back("TryLoseMaxHp", loseMaxHp);
    list.emplace_back("TryLoseHp", loseHp);
    list.emplace_back("AddItemRandom", gainRandomItem);
    list.emplace_back("AddItem", gainItem);
    list.emplace_back("AddCard", gainCard);
    list.emplace_back("AddCards", gainCards);
    list.emplace_back("AddCardRandom", gainRandomCard);
    list.emplace_back("RequestRemoveCardsAndAddCards", removeThenGain);
    // A fixed form of the general request: the script gives only the health to lose, while the
    // skill, the cost change of 1 and the hint are set here. The hint states the + 1, so the two
    // must be changed together.
    list.emplace_back("RequestEventPickSkillForLoyaltyAfterMaxHpLoss", [](LuaState&, const LuaArgs& a) {
      EventRequests::LoseMaxHpThenSelectSkillAddTagAndCost(IntArg(a, 0), "Loyalty", 1,
                                                           "选择 1 张技能牌，添加“忠诚”并使费用 +1");
      return None();
    });
    list.emplace_back("RequestEventPickSkillForExhaust", [](LuaState&, const LuaArgs&) {
      EventRequests::SelectSkillAddTag("Exhaust", "选择 1 张技能牌，添加“消耗”");
      return None();
    });
    return list;
  }();
  return operations;
}

}  // namespace

// A price of zero or less counts as paid, even without a run. Otherwise the balance is checked
// before anything is taken: with 50 money a price of 50 succeeds and leaves 0, while 51 returns
// false.
bool EventEffectBridge::SpendMoney(int amount) {
  if (amount <= 0) return true;
  IEventRun* run = RunWithPlayer();
  if (!run || run->Money() < amount) return false;
  run->CostMoney(amount);
  return true;
}

bool EventEffectBridge::LoseMaxHp(int amount) {
  if (amount <= 0) return true;
  IEventRun* run = RunWithPlayer();
  // The loss is compared with the effective maximum, not with the stored base, and a loss equal to
  // the maximum is refused too.
  if (!run || amount >= run->MaxHealth()) return false;
  const int raw = Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier;
  // Values below 2 count as 1, which also keeps the division below from meeting zero or a negative
  // number.
  const int multiplier = raw >= 2 ? raw : 1;
  // Adding multiplier - 1 rounds the division up: amount 5 with multiplier 2 gives (5 + 1) / 2 =
  // 3.
  const int baseLoss = (amount + multiplier - 1) / multiplier;
  // The rounding can use up the whole base although the check above passed. With base 40, maximum
  // 80, multiplier 2 and amount 79, the base loss is 40, and the floor keeps the base at 1 instead
  // of 0.
  run->SetBaseMaxHealth(std::max(1, run->BaseMaxHealth() - baseLoss));
  return true;
}

// An event cannot kill the player through this call: a loss equal to the current health or above
// is refused. With 10 health, 9 leaves 1 and 10 returns false.
bool EventEffectBridge::LoseHp(int amount) {
  if (amount <= 0) return true;
  IEventRun* run = RunWithPlayer();
  if (!run || amount >= run->Health()) return false;
  run->SetHealth(run->Health() - amount);
  return true;
}

bool EventEffectBridge::OpenScene(Game::Scene::SceneType sceneType) {
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Warning(std::string(kTag) + "OpenScene(" + Quillmoor::EnumToString(sceneType) +
                         "): there is no scene switcher; nothing opens.");
    return false;
  }
  switcher->Switch(sceneType);
  return true;
}

// Asks for a run but not for a player, unlike spending. An amount of zero or less is ignored, so
// this cannot be used to take money away.
void EventEffectBridge::GainMoney(int amount) {
  if (amount <= 0) return;
  if (IEventRun* run = Quillmoor::Service<IEventRun>::Get()) run->GainMoney(amount);
}

void EventEffectBridge::GainRandomItem(const std::vector<ItemType>& itemTypes) {
  if (itemTypes.empty()) {
    engine::Log::Warning(std::string(kTag) + "GainRandomItem received no candidates.");
    return;
  }
  // The upper bound of Range is exclusive, so three candidates give index 0, 1 or 2. The empty
  // list has to be turned away first, as it has no valid index.
  GainItem(itemTypes[engine::Random::Range(0, static_cast<int>(itemTypes.size()))]);
}

void EventEffectBridge::GainItem(ItemType itemType) {
  IEventRun* run = RunWithPlayer();
  if (!run) {
    engine::Log::Error(std::string(kTag) + "Player is not initialized.");
    return;
  }
  run->AddItem(itemType);
}

// Goes through the deck helper rather than IEventRun and names the inventory pile. The card
// rewards of this class and of the requests that give a fixed card type end here.
void EventEffectBridge::GainCard(CardType cardType) {
  Game::Scene::Battle::DeckUtils::AddCardToDeck(cardType, Game::Scene::Battle::DeckPileType::InventoryPile, 1.0f);
}

// Zero or a negative count gives nothing, since the loop does not start. A count of 250 is logged
// and cut to 100, so a wrong number in a script cannot stall the game.
void EventEffectBridge::GainCards(CardType cardType, int count) {
  if (count > kMaxCardsPerCall) {
    engine::Log::Warning(std::string(kTag) + "GainCards asked for " + std::to_string(count) + " cards; gives " +
                         std::to_string(kMaxCardsPerCall) + ".");
    count = kMaxCardsPerCall;
  }
  for (int i = 0; i < count; ++i) GainCard(cardType);
}

void EventEffectBridge::GainRandomCard(const std::vector<CardType>& cardTypes) {
  if (cardTypes.empty()) {
    engine::Log::Warning(std::string(kTag) + "GainRandomCard received no candidates.");
    return;
  }
  GainCard(cardTypes[engine::Random::Range(0, static_cast<int>(cardTypes.size()))]);
}

// Decided when the program is built, not while it runs; only an Android build answers true.
bool EventEffectBridge::IsMobilePlatform() {
#if defined(__ANDROID__)
  return true;
#else
  return false;
#endif
}

const std::vector<std::string>& EventEffectBridge::OperationNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& [name, operation] : Operations()) list.push_back(name);
    return list;
  }();
  return names;
}

// Each Lua state needs its own call before a script runs in it. The table behind it is shared and
// not changed by registering.
void EventEffectBridge::RegisterWith(LuaState& lua) {
  for (const auto& [name, operation] : Operations()) lua.Register("EventEffectBridge", name, operation);
}

}  // namespace Game::GameEvent
