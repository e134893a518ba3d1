/*
 * Joins the console's controller to its window, the keyboard and the game's log. Awake builds the
 * controller and starts listening to the log, Update turns keys into opening and closing before
 * the controller runs, and OnDestroy undoes the listening. A null controller means there was no
 * window, and every use of it is guarded for that.
 */
#include "console/SimpleConsole.h"

#include <algorithm>

#include "cards/EventDefine_Dialog.h"
#include "console/SimpleConsoleRenderer.h"
#include "console/UTILS.h"
#include "console/UserInput.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/event/EventMgr.h"
#include "framework/input/MyInput.h"

namespace Quillmoor::SimpleConsole {

void SimpleConsole::Awake() {
  BaseMonoManager::Awake();
  if (!consoleRenderer) {
    engine::Log::Error("[SimpleConsole] no console window; the console stays shut");
    return;
  }
  console = std::make_unique<ConsoleController>(*consoleRenderer, std::make_unique<UserInput>(), &UTILS::BuildMessage);
  logListener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
    EngineConsoleLog(line, "", LogTypeOf(level));
  });
}

void SimpleConsole::Update() {
  using engine::KeyCode;
  // The else keeps the press that opens the console from closing it in the same frame. Once the
  // console holds the input, the gated read fails and the raw read below sees the key.
  if (MyInput::GetKeyDown(KeyCode::BackQuote, "")) OpenConsole();
  else if (engine::Input::GetKeyDown(KeyCode::BackQuote) || engine::Input::GetKeyDown(KeyCode::Escape)) CloseConsole();
  if (console) console->Update();
}

void SimpleConsole::OnDestroy() {
  // A console destroyed while open never passes through CloseConsole, so the handle is given back
  // here as well.
  MyInput::ReturnHandle(HandleName);
  // The listener captures this object, so it must not outlive it.
  if (logListener_) engine::Log::RemoveListener(logListener_);
  logListener_ = 0;
}

void SimpleConsole::OpenConsole() {
  // The guard makes one opening take the handle and raise the event once, even if called again
  // while open.
  if (!console || console->IsEnable()) return;
  MyInput::Handle(HandleName);
  Event::EventMgr::Trigger<EventDefine_Dialog::Special::OnPlayerOpenConsole>();
  console->Show();
}

void SimpleConsole::CloseConsole() {
  if (!console || !console->IsEnable()) return;
  MyInput::ReturnHandle(HandleName);
  console->Hide();
}

void SimpleConsole::EngineConsoleLog(const std::string& msg, const std::string& /*stack*/, LogType type) {
  // A line logged while a line is being echoed (or while the window goes) is not echoed again.
  if (!console || echoing_ || IsDestroyRequested() || gameObject()->IsDestroyRequested()) return;
  if (std::any_of(logIgnoreRules.begin(), logIgnoreRules.end(),
                  [&](const LogIgnorance& rule) { return rule.Matches(type, msg); }))
    return;
  // Assert and Exception messages are shown in white, like plain log lines.
  const char* color = type == LogType::Error ? "#FF0000" : type == LogType::Warning ? "#FFFF00" : "#FFFFFF";
  echoing_ = true;
  console->Output(msg, color);
  echoing_ = false;
}

}  // namespace Quillmoor::SimpleConsole
