// What the random events ask of the event window. The window belongs to the
// interface, above the events, so it registers itself as this service while it
// is enabled (or is set on the event manager's `panel`).
#pragma once
#include <functional>
#include <string>

#include "events/gameevent/LuaGameEventData.h"

namespace Game::GameEvent {

class IGameEventPanel {
 public:
  virtual ~IGameEventPanel() = default;
  // Shows the event (again, with new content, when it is already open).
  virtual void Display(const LuaGameEventData& data) = 0;
  // Closes the window and returns every "event" input handle.
  virtual void ClosePanel() = 0;
  // The one-button form: a result text with a button that runs the action
  // (which may be empty) and then closes the window.
  virtual void DisplaySimple(const std::string& title, const std::string& description, const std::string& spritePath,
                             const std::string& buttonText, std::function<void()> action) = 0;
};

}  // namespace Game::GameEvent
