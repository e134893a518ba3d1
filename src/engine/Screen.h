// The display the game runs on: the desktop resolution of the window's screen,
// the window's own size and full-screen mode, and whether the platform is a
// phone. Headless there is no display: the values are kept as set, so tests read
// back what the game asked for.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Screen {
 public:
  // The screen's desktop resolution; 1920 x 1080 headless unless a test set one.
  static glm::ivec2 CurrentResolution();
  static void SetCurrentResolutionForTests(glm::ivec2 size);
  // Resizes the window (windowed) or makes it a full-screen window at that size;
  // on a virtual display (SDL's offscreen or dummy driver) only the request is kept.
  static void SetResolution(int width, int height, bool fullScreen);
  static glm::ivec2 WindowSize();
  static bool FullScreen();
  // Android and iOS.
  static bool IsMobilePlatform();
  static void SetMobilePlatformForTests(bool mobile);
};

}  // namespace engine
