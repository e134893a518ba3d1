/*
 * Holds the requested window size and mode, applies them to the SDL window that owns the current
 * GL context, and answers questions about the display. Requests are stored before any window is
 * looked for, so they read back the same with or without one. Values set for tests take precedence
 * over what SDL or the build platform reports.
 */
#include "engine/Screen.h"

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Input.h"
#include "engine/ResetList.h"

namespace engine {
namespace {

struct ScreenState {
  std::optional<glm::ivec2> resolution;
  glm::ivec2 windowSize{1280, 720};
  bool fullScreen = false;
  // Empty means the build platform decides; a stored false is an answer of its own.
  std::optional<bool> mobile;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { State() = ScreenState{}; });

}  // namespace

glm::ivec2 Screen::CurrentResolution() {
  if (State().resolution) return *State().resolution;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) return {mode.w, mode.h};
  }
  return {1920, 1080};
}

void Screen::SetCurrentResolutionForTests(glm::ivec2 size) { State().resolution = size; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& s = State();
  s.windowSize = {width, height};
  s.fullScreen = fullScreen;
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  // A virtual display (tests, screenshots) has no screen to fit: its window keeps
  // the size it was opened with.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver name is null when video is not initialised, and a std::string must not be built
  // from null.
  const std::string name = driver ? driver : "";
  if (name == "offscreen" || name == "dummy") return;
  if (fullScreen) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Full screen is left first, since the size and position apply to a windowed window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Read back because a desktop full-screen window takes the desktop's size: asking for 1280 x 720
  // on a 1920 x 1080 desktop gives Input 1920 x 1080, while WindowSize() still returns 1280 x 720.
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  Input::SetScreenSize(w, h);
}

glm::ivec2 Screen::WindowSize() { return State().windowSize; }
bool Screen::FullScreen() { return State().fullScreen; }

bool Screen::IsMobilePlatform() {
  if (State().mobile) return *State().mobile;
#if defined(__ANDROID__) || defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return true;
#else
  return false;
#endif
}

void Screen::SetMobilePlatformForTests(bool mobile) { State().mobile = mobile; }

}  // namespace engine
