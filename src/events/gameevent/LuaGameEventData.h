// The display records of one random event and of its option buttons, as the
// event manager hands them to the event window. Plain data, owned by the window
// once handed over.
#pragma once
#include <string>
#include <vector>

namespace Game::GameEvent {

struct LuaEventOptionData {
  // The event table's id as the script wrote it (empty when it has none).
  std::string EventId;
  std::string OptionId;
  // The button label.
  std::string OptionDescription;
  bool closePanelAfterSelect = true;
  bool IsEnabled = true;
};

struct LuaGameEventData {
  std::string EventId;
  std::string EventTitle;
  std::string EventDescription;
  // A resource path of a picture; none is shown when it is empty.
  std::string EventSpritePath;
  std::vector<LuaEventOptionData> Options;
};

}  // namespace Game::GameEvent
