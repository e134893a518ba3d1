/*
 * Converts the whole run record to and from JSON, with enums stored as their integers. Reading
 * first checks the numbers of the whole tree, then takes the player and the map, which must be
 * there, and then the other members, which keep their defaults when missing or null. A refusal is
 * thrown, and since the record is filled in a local, a caller never receives a half-read one. The
 * random generator's state is a JSON text held as a string inside the save, with its own pair of
 * converters.
 */
#include "run/save/SaveData.h"

#include <cmath>
#include <limits>

#include "engine/JsonParse.h"

namespace Game::Rogue {

namespace {

using Json = nlohmann::ordered_json;

// Missing and null both leave the target at its default, which lets a save without the member
// load. On a value that is no object, find gives end and the value would pass as empty, so nested
// records are tested with is_object first.
template <class Apply>
void IfPresent(const Json& json, const char* key, Apply apply) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) apply(*it);
}

// Throws one of the library's own exceptions, so a single catch of nlohmann::json::exception
// covers these refusals and the type errors thrown by get. Code after a failed check can rely on
// never being reached.
[[noreturn]] void Refuse(const std::string& why, const Json& json) {
  throw Json::other_error::create(501, why, &json);
}

// Every number of a save fits a 32-bit member (the generator words are unsigned);
// anything else would only reach a member by an undefined conversion.
void CheckNumbers(const Json& json, int depth = 0) {
  // The root has depth 0, so values up to 64 levels below it pass. The cap bounds the recursion,
  // which could otherwise use up the stack on a deeply nested save.
  if (depth > 64) Refuse("the save nests too deep", json);
  // Floats need the check too, because get<int> converts them instead of throwing: 3.7 would be
  // read as 3, while 1e12 is refused here.
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<uint32_t>::max())
      Refuse("a number in the save is out of range", json);
  } else if (json.is_number_unsigned()) {
    // This test must come before is_number_integer, which is also true for unsigned values. Read
    // as int64_t, a number above that type's range would turn negative and could slip past the
    // upper bound.
    if (json.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) Refuse("a number in the save is out of range", json);
  } else if (json.is_number_integer()) {
    const int64_t value = json.get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<uint32_t>::max())
      Refuse("a number in the save is out of range", json);
  } else if (json.is_structured()) {
    // Covers arrays and objects; for an object the loop visits the values, not the names. Strings
    // end the recursion, so the numbers inside randomStateJson are not seen here and
    // RandomStateFromJson checks them itself.
    for (const auto& child : json) CheckNumbers(child, depth + 1);
  }
}

// The integer is cast first and then looked up in the enum's name table, so a scene added to the
// enum must be in that table before a save holding it can load.
Game::Scene::SceneType ReadScene(const Json& json) {
  const auto scene = static_cast<Game::Scene::SceneType>(json.get<int>());
  if (!Quillmoor::EnumNames<Game::Scene::SceneType>::Table().IsDefined(scene)) Refuse("unknown scene " + json.dump(), json);
  return scene;
}

template <class E>
E ReadEnum(const Json& json) {
  const auto value = static_cast<E>(json.get<int>());
  if (!Quillmoor::EnumNames<E>::Table().IsDefined(value)) Refuse("unknown value " + json.dump(), json);
  return value;
}

// Throws when the value is no array. Looping over the JSON value directly would also accept an
// object or a single number as a list.
const Json::array_t& ArrayOf(const Json& json) { return json.get_ref<const Json::array_t&>(); }

}  // namespace

std::string SaveData::RandomStateToJson(const engine::RandomState& state) {
  return Json{{"s0", state.s0}, {"s1", state.s1}, {"s2", state.s2}, {"s3", state.s3}}.dump();
}

std::optional<engine::RandomState> SaveData::RandomStateFromJson(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  std::string error;
  auto json = engine::ParseJson<Json>(text, error);
  // When parsing fails there is no document to attach to the exception, so the raw text is wrapped
  // as a JSON string instead.
  if (!json || !json->is_object()) Refuse("the random state is not an object: " + error, Json(text));
  engine::RandomState state;
  // The two arrays run in parallel: the member called names[i] is stored through words[i], so
  // their order must stay the same.
  uint32_t* words[] = {&state.s0, &state.s1, &state.s2, &state.s3};
  const char* names[] = {"s0", "s1", "s2", "s3"};
  for (int i = 0; i < 4; ++i) {
    auto it = json->find(names[i]);
    // All four words are required, with no default for a missing one. A float such as 1.0 is
    // refused as well, since it does not count as an integer.
    if (it == json->end() || !it->is_number_integer()) Refuse(std::string("the random state lacks ") + names[i], *json);
    // Read as 64 bits so that a bad value is seen before it is narrowed: 4294967295 passes, while
    // 4294967296 and -1 are refused.
    const int64_t value = it->get<int64_t>();
    if (value < 0 || value > std::numeric_limits<uint32_t>::max()) Refuse("a random state word is out of range", *json);
    *words[i] = static_cast<uint32_t>(value);
  }
  // The generator never leaves an all-zero state and would stay in it.
  if (state == engine::RandomState{}) Refuse("the random state is all zero", *json);
  return state;
}

Json SaveData::ToJson() const {
  Json json = Json::object();
  json["seed"] = seed;
  json["fightCount"] = fightCount;
  json["playerData"] = playerData.ToJson();
  json["mapSaveData"] = mapSaveData.ToJson();
  json["currentSceneType"] = static_cast<int>(currentSceneType);
  // An absent optional is written as null rather than left out, so the save has the same top-level
  // members each time; IfPresent turns the null back into absent.
  json["battleConfigName"] = battleConfigName ? Json(*battleConfigName) : Json(nullptr);
  json["battleType"] = static_cast<int>(battleType);
  json["randomStateJson"] = randomStateJson;
  Json rewards = Json::array();
  // A group without cards is still written as an entry, so the number and order of the groups
  // survive the round trip.
  for (const auto& group : cardOptionRewards) {
    Json types = Json::array();
    for (auto type : group.cardTypes) types.push_back(static_cast<int>(type));
    rewards.push_back(Json{{"cardTypes", std::move(types)}});
  }
  json["cardOptionRewards"] = std::move(rewards);
  // A store with no offers becomes an object with an empty list, which reads back as a store
  // record; null reads back as none.
  if (storeSaveData) {
    Json offers = Json::array();
    for (const auto& offer : storeSaveData->offers)
      offers.push_back(Json{{"offerType", static_cast<int>(offer.offerType)},
                            {"cardType", static_cast<int>(offer.cardType)},
                            {"price", offer.price},
                            {"formulaCardA", static_cast<int>(offer.formulaCardA)},
                            {"formulaCardB", static_cast<int>(offer.formulaCardB)},
                            {"formulaCardOutput", static_cast<int>(offer.formulaCardOutput)},
                            {"itemType", static_cast<int>(offer.itemType)}});
    json["storeSaveData"] = Json{{"offers", std::move(offers)}};
  } else {
    json["storeSaveData"] = nullptr;
  }
  Json chain = Json::array();
  for (auto scene : pendingSceneChain) chain.push_back(static_cast<int>(scene));
  json["pendingSceneChain"] = std::move(chain);
  json["lastBattleConfigName"] = lastBattleConfigName ? Json(*lastBattleConfigName) : Json(nullptr);
  // A count past what a save number holds is left out rather than written unreadable.
  if (shuffleState && shuffleState->calls <= std::numeric_limits<uint32_t>::max())
    json["shuffleState"] = Json{{"seed", shuffleState->seed}, {"calls", shuffleState->calls}};
  else
    json["shuffleState"] = nullptr;
  Json getters = Json::array();
  for (const auto& getter : cardGetters) {
    Json queue = Json::array();
    for (auto type : getter.queue) queue.push_back(static_cast<int>(type));
    getters.push_back(
        Json{{"access", static_cast<int>(getter.access)}, {"queue", std::move(queue)}, {"epicBonus", getter.epicBonus}});
  }
  json["cardGetters"] = std::move(getters);
  json["shownEvents"] = Json{{"layer", shownEventLayer}, {"ids", shownEventIds}};
  Json counters = Json::array();
  for (const auto& entry : itemCounters)
    counters.push_back(Json{{"item", static_cast<int>(entry.item)}, {"counter", entry.counter}});
  json["itemCounters"] = std::move(counters);
  return json;
}

SaveData SaveData::FromJson(const Json& json) {
  if (!json.is_object()) Refuse("the save must be an object", json);
  // Runs before any member is read and walks the nested player and map records too, so their own
  // readers get numbers already checked against these bounds.
  CheckNumbers(json);
  using Game::Cards::CardType;
  SaveData data;
  IfPresent(json, "seed", [&](const Json& v) { data.seed = v.get<int>(); });
  IfPresent(json, "fightCount", [&](const Json& v) { data.fightCount = v.get<int>(); });
  auto player = json.find("playerData");
  // The player and the map may not be left out, so they are looked up directly and a missing or
  // null one refuses the save.
  if (player == json.end() || player->is_null()) Refuse("the save has no player", json);
  data.playerData = PlayerData::FromJson(*player);
  auto map = json.find("mapSaveData");
  if (map == json.end() || map->is_null()) Refuse("the save has no map", json);
  data.mapSaveData = Game::Scene::OverWorld::MapSaveData::FromJson(*map);
  IfPresent(json, "currentSceneType", [&](const Json& v) { data.currentSceneType = ReadScene(v); });
  IfPresent(json, "battleConfigName", [&](const Json& v) { data.battleConfigName = v.get<std::string>(); });
  IfPresent(json, "battleType", [&](const Json& v) { data.battleType = ReadEnum<Game::Scene::Battle::BattleType>(v); });
  IfPresent(json, "randomStateJson", [&](const Json& v) {
    data.randomStateJson = v.get<std::string>();
    // The result is dropped; the call is made for its exception, so an unusable state refuses the
    // save here rather than when the generator is restored. Blank text passes as no state.
    RandomStateFromJson(data.randomStateJson);
  });
  IfPresent(json, "cardOptionRewards", [&](const Json& v) {
    for (const auto& entry : ArrayOf(v)) {
      CardOptionRewardGroupSaveData group;
      // A null entry becomes an empty group and keeps its place in the list; any other entry that
      // is no object is refused.
      if (entry.is_object())
        IfPresent(entry, "cardTypes", [&](const Json& types) {
          for (const auto& type : ArrayOf(types)) group.cardTypes.push_back(static_cast<CardType>(type.get<int>()));
        });
      else if (!entry.is_null())
        Refuse("a reward group must be an object", entry);
      data.cardOptionRewards.push_back(std::move(group));
    }
  });
  IfPresent(json, "storeSaveData", [&](const Json& v) {
    if (!v.is_object()) Refuse("the store record must be an object", v);
    StoreSaveData store;
    IfPresent(v, "offers", [&](const Json& offers) {
      for (const auto& entry : ArrayOf(offers)) {
        if (!entry.is_object()) Refuse("a store offer must be an object", entry);
        StoreOfferSaveData offer;
        IfPresent(entry, "offerType", [&](const Json& f) { offer.offerType = static_cast<StoreOfferType>(f.get<int>()); });
        // 0 to 2 are the values StoreOfferType has, so a new kind of offer needs this bound raised
        // as well. An offer without the member keeps the default Card and passes.
        if (static_cast<int>(offer.offerType) < 0 || static_cast<int>(offer.offerType) > 2)
          Refuse("unknown store offer type", entry);
        IfPresent(entry, "cardType", [&](const Json& f) { offer.cardType = static_cast<CardType>(f.get<int>()); });
        IfPresent(entry, "price", [&](const Json& f) { offer.price = f.get<int>(); });
        IfPresent(entry, "formulaCardA", [&](const Json& f) { offer.formulaCardA = static_cast<CardType>(f.get<int>()); });
        IfPresent(entry, "formulaCardB", [&](const Json& f) { offer.formulaCardB = static_cast<CardType>(f.get<int>()); });
        IfPresent(entry, "formulaCardOutput",
                  [&](const Json& f) { offer.formulaCardOutput = static_cast<CardType>(f.get<int>()); });
        IfPresent(entry, "itemType", [&](const Json& f) { offer.itemType = ReadEnum<Game::ITEM::ItemType>(f); });
        store.offers.push_back(offer);
      }
    });
    data.storeSaveData = std::move(store);
  });
  IfPresent(json, "pendingSceneChain", [&](const Json& v) {
    for (const auto& entry : ArrayOf(v)) data.pendingSceneChain.push_back(ReadScene(entry));
  });
  IfPresent(json, "lastBattleConfigName", [&](const Json& v) { data.lastBattleConfigName = v.get<std::string>(); });
  IfPresent(json, "shuffleState", [&](const Json& v) {
    if (!v.is_object()) Refuse("the shuffle state must be an object", v);
    Quillmoor::ShuffleState state;
    // Both counts are required once the record is present, so IfPresent is not used: a seed alone
    // would not tell how far the generator had got. CheckNumbers has already capped the values at
    // 4294967295, so reading them as int64_t cannot wrap.
    for (const char* name : {"seed", "calls"}) {
      auto it = v.find(name);
      if (it == v.end() || !it->is_number_integer() || it->get<int64_t>() < 0)
        Refuse(std::string("the shuffle state lacks a count ") + name, v);
    }
    state.seed = v.at("seed").get<uint32_t>();
    state.calls = v.at("calls").get<uint64_t>();
    data.shuffleState = state;
  });
  // An entry without an access value counts as the Store pool, the struct's default. The queue
  // keeps its order from the save.
  IfPresent(json, "cardGetters", [&](const Json& v) {
    for (const auto& entry : ArrayOf(v)) {
      if (!entry.is_object()) Refuse("a card pool record must be an object", entry);
      CardGetterSaveData getter;
      IfPresent(entry, "access", [&](const Json& f) { getter.access = ReadEnum<Game::Cards::CardAccess>(f); });
      IfPresent(entry, "queue", [&](const Json& f) {
        for (const auto& type : ArrayOf(f)) getter.queue.push_back(static_cast<CardType>(type.get<int>()));
      });
      IfPresent(entry, "epicBonus", [&](const Json& f) { getter.epicBonus = f.get<int>(); });
      data.cardGetters.push_back(std::move(getter));
    }
  });
  IfPresent(json, "shownEvents", [&](const Json& v) {
    if (!v.is_object()) Refuse("the shown events must be an object", v);
    IfPresent(v, "layer", [&](const Json& f) { data.shownEventLayer = f.get<int>(); });
    IfPresent(v, "ids", [&](const Json& f) {
      for (const auto& id : ArrayOf(f)) data.shownEventIds.push_back(id.get<std::string>());
    });
  });
  IfPresent(json, "itemCounters", [&](const Json& v) {
    for (const auto& entry : ArrayOf(v)) {
      if (!entry.is_object()) Refuse("an item count must be an object", entry);
      ItemCounterSaveData counter;
      IfPresent(entry, "item", [&](const Json& f) { counter.item = ReadEnum<Game::ITEM::ItemType>(f); });
      IfPresent(entry, "counter", [&](const Json& f) { counter.counter = f.get<int>(); });
      // An entry without a counter has 0 and passes. Two entries for the same item are both kept,
      // in the order of the save.
      if (counter.counter < 0) Refuse("an item count below 0", entry);
      data.itemCounters.push_back(counter);
    }
  });
  return data;
}

}  // namespace Game::Rogue
