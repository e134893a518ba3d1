// The application loop. Windowed, it opens an SDL window with an OpenGL 3.3
// context and runs frames at the target frame rate until the window closes.
// Headless (tests, tools), there is no window and the caller steps frames
// itself with a manual clock: Step(dt) runs exactly one frame.
#pragma once
#include <functional>
#include <string>

namespace engine {

struct AppConfig {
  bool headless = true;
  std::string title = "Thornvale";
  int width = 1280;
  int height = 720;
};

class App {
 public:
  // False (and logged) when a window was asked for and none could be made.
  static bool Init(const AppConfig& config);
  // One frame of dt seconds of real time (scaled by Time::timeScale for game time).
  static void Step(float dt);
  // A frame in which nothing is due (see HeadlessClock): the clock, the input,
  // the tweens, the camera blends and the sounds move on as in Step, no other
  // behaviour or routine runs.
  static void PassIdleFrame(float dt);
  // The same frame, but what the tweens move, and the views the camera brains
  // blend, stay where they are until ShowIdleFrames or the next Step sets them:
  // for a run of idle frames that nothing looks at in between.
  static void PassIdleFrameUnseen(float dt);
  static void ShowIdleFrames();
  // Runs windowed frames until Quit or the window closes; returns the exit code.
  static int Run();
  static void Quit();
  static bool IsQuitRequested();
  static bool IsHeadless();
  static void Shutdown();

  // Drawing of each windowed frame after the frame's logic; the default clears the screen.
  static void SetRenderCallback(std::function<void()> render);
  // Saves the window's current picture as a PNG; false when there is no window.
  static bool SaveScreenshot(const std::string& path);
};

}  // namespace engine
