// The input gate. Whoever must not be disturbed by other input (a dialogue line,
// an open panel, a card being played, the action phase, a scene switch) takes a
// named handle; while any handle is held only reads under the current handle's
// name see input, and reads under the empty name, which ordinary gameplay uses,
// see input only while none is held. It wraps the engine's reads and polls nothing.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Input.h"

class MyInput {
 public:
  static inline std::string CurrentHandleName;
  static inline bool ShowDebugInfo = false;

  // Makes the handle current; a name already held keeps its place in the list.
  static void Handle(const std::string& handleName);
  // Returning the current handle hands input to the last handle still held.
  static void ReturnHandle(const std::string& handleName);
  static void Lock(const std::string& reason = "");
  static void ReleaseLock(const std::string& reason = "");
  static std::string GetLockHandleName(const std::string& reason);
  static void CLear();

  static bool IsEnabled() { return handleList.empty(); }
  // The handles held, in the order they were first taken.
  static const std::vector<std::string>& HandleList() { return handleList; }

  static bool IsMatched(const std::string& handleName);
  static bool GetKeyDown(engine::KeyCode key, const std::string& handleName);
  static bool GetMouseButtonDown(int btn, const std::string& handleName);
  static bool GetMouseButton(int btn, const std::string& handleName);
  static bool GetMouseButtonUp(int btn, const std::string& handleName);
  // The "Mouse ScrollWheel" axis for ordinary gameplay; 0 while any handle is held.
  static float GetMouseScroll();
  static glm::vec2 MousePosition(const std::string& handleName);

 private:
  static inline std::vector<std::string> handleList;
};
