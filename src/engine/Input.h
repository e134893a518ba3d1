// Keyboard, mouse and touch state for the current frame. Events (from SDL, or
// scripted by tests) queue up and take effect at the start of the next frame, so
// a key pressed before App::Step reads as "down" during exactly that frame.
// Mouse positions are in screen pixels with the origin at the bottom left.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, BackQuote, Delete, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();
  static glm::vec2 mouseScrollDelta();
  // "Mouse ScrollWheel": the vertical scroll of this frame; "Mouse X" and
  // "Mouse Y": the pointer's movement this frame, 0.1 per pixel; unknown axes read 0.
  static float GetAxis(const std::string& axisName);
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  // Text typed this frame (UTF-8).
  static const std::string& inputString();
  // What an input method is composing and has not given as typed text yet, and
  // the cursor inside it in code points (-1 when it names none). It stays until
  // the input method changes or ends it.
  static const std::string& compositionString();
  static int compositionCursor();

  // Text input for a focused text field: typed-text events and the input
  // method's window, placed near the given screen rectangle (pixels, origin at
  // the bottom left). Nothing happens without a window.
  static void StartTextInput();
  static void StopTextInput();
  static void SetTextInputRect(const glm::vec2& bottomLeft, const glm::vec2& size);

  // The window's size in pixels, used to turn SDL's top-left coordinates around.
  static void SetScreenSize(int width, int height);
  static glm::ivec2 ScreenSize();

  // Frame loop: applies the queued events.
  static void BeginFrame();
  // Whether events wait for the next BeginFrame.
  static bool HasQueued();
  // Takes an SDL_Event (passed untyped so the header stays free of SDL).
  static void ProcessSdlEvent(const void* sdlEvent);

  // Scripted input for tests and tools; takes effect at the next BeginFrame.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void TapKey(KeyCode key);  // press and release within one frame
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void MoveMouse(const glm::vec2& position);
  static void Scroll(float amount);
  static void TypeText(const std::string& text);
  static void SetComposition(const std::string& text, int cursor = -1);
  static void SetTouch(const Touch& touch);
  static void ClearTouches();

  static void Reset();
};

}  // namespace engine
