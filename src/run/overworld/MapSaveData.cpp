/*
 * Turns the map part of a run save into JSON and back. Writing puts the members out in a fixed
 * order; reading starts from a default record and overwrites just what is present and not null. A
 * value of the wrong type throws from the library's own getters, a part that must be an object
 * throws from RequireObject, and the size is checked last, once both axes have their final value.
 */
#include "run/overworld/MapSaveData.h"

#include <string>

namespace Game::Scene::OverWorld {

namespace {

using Json = nlohmann::ordered_json;

// Missing and null are treated alike: apply is not called and the target keeps its default. On a
// value that is no object, find gives end, so callers use RequireObject first; otherwise a number
// or a list would read as an empty record.
template <class Apply>
void IfPresent(const Json& json, const char* key, Apply apply) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) apply(*it);
}

void RequireObject(const Json& json, const char* what) {
  if (!json.is_object()) throw Json::type_error::create(302, std::string(what) + " must be an object", &json);
}

}  // namespace

Json MapSaveData::ToJson() const {
  Json json = Json::object();
  json["MapIndex"] = MapIndex;
  json["size"] = Json{{"x", size.x}, {"y", size.y}};
  json["seed"] = seed;
  json["currentLayerIndex"] = currentLayerIndex;
  json["currentNodeIndex"] = currentNodeIndex;
  Json states = Json::array();
  for (const auto& state : nodeStates)
    states.push_back(Json{{"layerIndex", state.layerIndex},
                          {"nodeIndex", state.nodeIndex},
                          {"isVisited", state.isVisited},
                          {"isSelectable", state.isSelectable},
                          {"isPassed", state.isPassed}});
  json["nodeStates"] = std::move(states);
  return json;
}

MapSaveData MapSaveData::FromJson(const Json& json) {
  RequireObject(json, "the map record");
  MapSaveData data;
  IfPresent(json, "MapIndex", [&](const Json& v) { data.MapIndex = v.get<int>(); });
  IfPresent(json, "size", [&](const Json& v) {
    RequireObject(v, "the map size");
    IfPresent(v, "x", [&](const Json& x) { data.size.x = x.get<int>(); });
    IfPresent(v, "y", [&](const Json& y) { data.size.y = y.get<int>(); });
  });
  IfPresent(json, "seed", [&](const Json& v) { data.seed = v.get<int>(); });
  IfPresent(json, "currentLayerIndex", [&](const Json& v) { data.currentLayerIndex = v.get<int>(); });
  IfPresent(json, "currentNodeIndex", [&](const Json& v) { data.currentNodeIndex = v.get<int>(); });
  IfPresent(json, "nodeStates", [&](const Json& v) {
    // get_ref throws when the value is no array, where a loop over the JSON value itself would
    // also accept an object or a single number.
    for (const auto& entry : v.get_ref<const Json::array_t&>()) {
      RequireObject(entry, "a node state");
      NodeState state;
      IfPresent(entry, "layerIndex", [&](const Json& f) { state.layerIndex = f.get<int>(); });
      IfPresent(entry, "nodeIndex", [&](const Json& f) { state.nodeIndex = f.get<int>(); });
      IfPresent(entry, "isVisited", [&](const Json& f) { state.isVisited = f.get<bool>(); });
      IfPresent(entry, "isSelectable", [&](const Json& f) { state.isSelectable = f.get<bool>(); });
      IfPresent(entry, "isPassed", [&](const Json& f) { state.isPassed = f.get<bool>(); });
      data.nodeStates.push_back(state);
    }
  });
  // The default size is 0 x 0, so a record without a size fails here, and so does one with a
  // single axis: {"x": 12} leaves y at 0. 64 x 16 still passes.
  if (data.size.x < 1 || data.size.x > MaxRows || data.size.y < 1 || data.size.y > MaxColumns)
    throw Json::out_of_range::create(401,
                                     "the map size " + std::to_string(data.size.x) + " x " +
                                         std::to_string(data.size.y) + " is outside what a map may have",
                                     &json);
  return data;
}

}  // namespace Game::Scene::OverWorld
