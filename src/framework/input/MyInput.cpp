/*
 * Keeps a list of held handle names and one current name, and lets a read reach the engine only
 * when its name matches. Lock and ReleaseLock take and return a handle named after the reason, so
 * both need the same reason. A scene reset drops every handle.
 */
#include "framework/input/MyInput.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

void MyInput::Handle(const std::string& handleName) {
  CurrentHandleName = handleName;
  // Handles are not counted: a name taken twice is listed once, so a single return gives it up.
  if (std::find(handleList.begin(), handleList.end(), handleName) == handleList.end()) handleList.push_back(handleName);
}

void MyInput::ReturnHandle(const std::string& handleName) {
  std::erase(handleList, handleName);
  // With A and then B held, returning B makes A current, while returning A leaves B current.
  if (handleList.empty()) CurrentHandleName.clear();
  else if (CurrentHandleName == handleName) CurrentHandleName = handleList.back();
}

void MyInput::Lock(const std::string& reason) {
  if (ShowDebugInfo && !reason.empty()) engine::Log::Info("Lock(become Handle) because: " + reason);
  Handle(GetLockHandleName(reason));
}

void MyInput::ReleaseLock(const std::string& reason) {
  if (ShowDebugInfo) engine::Log::Info("Unlock(become ReturnHandle): " + reason);
  ReturnHandle(GetLockHandleName(reason));
}

// An empty reason needs a real name, because an empty current handle would still match gameplay's
// reads.
std::string MyInput::GetLockHandleName(const std::string& reason) { return reason.empty() ? "LOCK" : reason; }

void MyInput::CLear() {
  handleList.clear();
  CurrentHandleName.clear();
}

bool MyInput::IsMatched(const std::string& handleName) {
  // With no handle held, the empty name passes whatever the public CurrentHandleName contains.
  if (handleList.empty() && handleName.empty()) return true;
  return CurrentHandleName == handleName;
}

bool MyInput::GetKeyDown(engine::KeyCode key, const std::string& handleName) {
  return IsMatched(handleName) && engine::Input::GetKeyDown(key);
}

bool MyInput::GetMouseButtonDown(int btn, const std::string& handleName) {
  return IsMatched(handleName) && engine::Input::GetMouseButtonDown(btn);
}

bool MyInput::GetMouseButton(int btn, const std::string& handleName) {
  return IsMatched(handleName) && engine::Input::GetMouseButton(btn);
}

bool MyInput::GetMouseButtonUp(int btn, const std::string& handleName) {
  return IsMatched(handleName) && engine::Input::GetMouseButtonUp(btn);
}

float MyInput::GetMouseScroll() { return IsMatched("") ? engine::Input::GetAxis("Mouse ScrollWheel") : 0.0f; }

glm::vec2 MyInput::MousePosition(const std::string& handleName) {
  // A refused read gives (0, 0), which the caller cannot tell from a pointer at the origin.
  if (!IsMatched(handleName)) return glm::vec2(0.0f);
  const glm::vec3 position = engine::Input::mousePosition();
  return glm::vec2(position.x, position.y);
}

namespace {

// Input handles held by the old scene are given back.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene,
                                      Quillmoor::SceneResetOrder::BattleCountersAndInputHandles,
                                      [] { MyInput::CLear(); });

}  // namespace
