/*
 * Collects input as queued events and turns them into the state that one frame reads. SDL events
 * pass through ProcessSdlEvent, which translates them and calls the same functions that scripted
 * input uses, so both share one queue. BeginFrame clears what lasted a single frame and then
 * applies the queue in order; until then the getters keep answering from the frame before. Screen
 * size and Reset bypass the queue and act at once.
 */
#include "engine/Input.h"
#include "engine/ResetList.h"

#include <array>
#include <SDL.h>

namespace engine {
namespace {

// Count stands last in KeyCode, so its value is the number of slots needed to index the arrays by
// key.
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kButtonCount = 3;

enum class EventKind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Scroll, Text, Composition, Touch, ClearTouches };

// What code holds depends on the kind: a key, a mouse button, or the cursor of a composition. Move
// and Scroll use vector instead.
struct QueuedEvent {
  EventKind kind;
  int code = 0;
  glm::vec2 vector{0.0f};
  std::string text{};
  Touch touch{};
};

struct InputState {
  // held lasts from press to release, while down and up are cleared by the next BeginFrame.
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::array<bool, kButtonCount> buttonHeld{}, buttonDown{}, buttonUp{};
  // Whether a key or button went down or up this frame: most frames none did.
  bool edges = false;
  glm::vec2 mouse{0.0f};
  // How far the mouse moved since the frame before, in pixels.
  glm::vec2 mouseMoved{0.0f};
  glm::vec2 scroll{0.0f};
  std::string text;
  std::string composition;
  int compositionCursor = -1;
  std::vector<Touch> touches;
  std::vector<QueuedEvent> queue;
  glm::ivec2 screen{1280, 720};
};

// Made before the program starts, so that asking for it needs no first-use check.
constinit InputState theState;
InputState& State() { return theState; }

// Must hold before a key is used as an array index: None and Count are both refused, as are values
// outside them.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool ValidButton(int button) { return button >= 0 && button < kButtonCount; }

// The three ranges are mapped by distance from their first key, so KeyCode must keep letters,
// digits and function keys in unbroken order. SDLK_c lies 2 after SDLK_a and gives A + 2, which is
// C. Keys not listed give None, which ProcessSdlEvent drops.
KeyCode FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL counts the middle button before the right one, so the numbers are mapped one by one. -1
// marks a button that is not tracked.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

void Queue(QueuedEvent event) { State().queue.push_back(std::move(event)); }

void Apply(const QueuedEvent& e) {
  auto& s = State();
  switch (e.kind) {
    case EventKind::KeyDown:
      // The edge is set only when the key was not held yet, so a second press without a release
      // between them is no new "down". edges tells BeginFrame that there is something to clear.
      if (!s.held[e.code]) s.down[e.code] = s.edges = true;
      s.held[e.code] = true;
      break;
    case EventKind::KeyUp:
      // A release of a key that was not held leaves no "up".
      if (s.held[e.code]) s.up[e.code] = s.edges = true;
      s.held[e.code] = false;
      break;
    case EventKind::ButtonDown:
      if (!s.buttonHeld[e.code]) s.buttonDown[e.code] = s.edges = true;
      s.buttonHeld[e.code] = true;
      break;
    case EventKind::ButtonUp:
      if (s.buttonHeld[e.code]) s.buttonUp[e.code] = s.edges = true;
      s.buttonHeld[e.code] = false;
      break;
    case EventKind::Move: s.mouse = e.vector; break;
    // Scrolls within a frame add up, whereas of several moves the last one stands.
    case EventKind::Scroll: s.scroll += e.vector; break;
    case EventKind::Text:
      s.text += e.text;
      // Typed text ends what was being composed.
      s.composition.clear();
      s.compositionCursor = -1;
      break;
    case EventKind::Composition:
      s.composition = e.text;
      s.compositionCursor = e.code;
      break;
    case EventKind::ClearTouches: s.touches.clear(); break;
    case EventKind::Touch: {
      // Each finger has one entry. A later event replaces it whole, phase and delta included; an
      // unknown finger is appended.
      for (auto& t : s.touches)
        if (t.fingerId == e.touch.fingerId) {
          t = e.touch;
          return;
        }
      s.touches.push_back(e.touch);
      break;
    }
  }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return ValidKey(key) && State().held[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && State().down[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && State().up[static_cast<int>(key)]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().buttonHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().buttonDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().buttonUp[button]; }
glm::vec3 Input::mousePosition() { return glm::vec3(State().mouse, 0.0f); }
glm::vec2 Input::mouseScrollDelta() { return State().scroll; }
float Input::GetAxis(const std::string& axisName) {
  // Positive when the wheel turns away from the player, in notches of 0.1.
  if (axisName == "Mouse ScrollWheel") return State().scroll.y * 0.1f;
  // The raw mouse axes: the pointer's movement this frame, a tenth per pixel.
  if (axisName == "Mouse X") return State().mouseMoved.x * 0.1f;
  // Positive when the pointer moves up, as positions count from the bottom.
  if (axisName == "Mouse Y") return State().mouseMoved.y * 0.1f;
  return 0.0f;
}
const std::vector<Touch>& Input::touches() { return State().touches; }
const std::string& Input::inputString() { return State().text; }
const std::string& Input::compositionString() { return State().composition; }
int Input::compositionCursor() { return State().compositionCursor; }

void Input::StartTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  // This goes through the queue, so the old composition can still be read until the next
  // BeginFrame.
  SetComposition("");
}

void Input::SetTextInputRect(const glm::vec2& bottomLeft, const glm::vec2& size) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // SDL wants the top edge counted from the top. On a screen 720 high, a field with its bottom at
  // 100 and a height of 30 gets y = 720 - 100 - 30 = 590.
  SDL_Rect rect{static_cast<int>(bottomLeft.x), static_cast<int>(static_cast<float>(State().screen.y) - bottomLeft.y - size.y),
                static_cast<int>(size.x), static_cast<int>(size.y)};
  SDL_SetTextInputRect(&rect);
}
void Input::SetScreenSize(int width, int height) { State().screen = {width, height}; }
glm::ivec2 Input::ScreenSize() { return State().screen; }

void Input::BeginFrame() {
  auto& s = State();
  if (s.edges) {
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.edges = false;
  }
  s.scroll = glm::vec2(0.0f);
  s.text.clear();
  // Touches that ended last frame are gone; the others are stationary until moved.
  if (!s.touches.empty()) {
    // This runs before the queue is applied, so a touch that ends in this frame stays readable as
    // Ended until the next BeginFrame.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = glm::vec2(0.0f);
    }
  }
  // Taken before the events are applied, so mouseMoved covers all moves of the frame together.
  const glm::vec2 before = s.mouse;
  if (!s.queue.empty()) {
    // The events are moved out first, which leaves the member free to take new ones. A moved-from
    // vector has no promised content, hence the clear.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& e : queue) Apply(e);
  }
  s.mouseMoved = s.mouse - before;
}

bool Input::HasQueued() { return !State().queue.empty(); }

void Input::ProcessSdlEvent(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  const float height = static_cast<float>(State().screen.y);
  switch (e.type) {
    case SDL_KEYDOWN:
      // Repeats that the system sends for a key kept down are no new presses.
      if (e.key.repeat) break;
      if (KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None) PressKey(key);
      break;
    case SDL_KEYUP:
      if (KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None) ReleaseKey(key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse buttons under this id; the finger events below already
      // cover them.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (int b = ButtonFromSdl(e.button.button); b >= 0) PressMouseButton(b);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (int b = ButtonFromSdl(e.button.button); b >= 0) ReleaseMouseButton(b);
      break;
    case SDL_MOUSEMOTION:
      // SDL counts y from the top: in a window 720 high, y = 700 becomes 20.
      MoveMouse({static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
      break;
    // Parts of a notch count too: 1.5 notches read as 0.15 on the wheel axis.
    case SDL_MOUSEWHEEL: Scroll(e.wheel.preciseY); break;
    case SDL_TEXTINPUT: TypeText(e.text.text); break;
    case SDL_TEXTEDITING: SetComposition(e.edit.text, e.edit.start); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Touch t;
      t.fingerId = static_cast<int>(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window, from the top left. On 1280 by 720,
      // (0.25, 0.75) becomes (320, 180); the vertical delta changes its sign for the same reason.
      t.position = {e.tfinger.x * State().screen.x, (1.0f - e.tfinger.y) * height};
      t.deltaPosition = {e.tfinger.dx * State().screen.x, -e.tfinger.dy * height};
      t.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                         : TouchPhase::Moved;
      SetTouch(t);
      break;
    }
    default: break;
  }
}

void Input::PressKey(KeyCode key) {
  if (ValidKey(key)) Queue({EventKind::KeyDown, static_cast<int>(key)});
}
void Input::ReleaseKey(KeyCode key) {
  if (ValidKey(key)) Queue({EventKind::KeyUp, static_cast<int>(key)});
}
// After the next BeginFrame both GetKeyDown and GetKeyUp are true for a key that was not held
// before, while GetKey is already false.
void Input::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}
void Input::PressMouseButton(int button) {
  if (ValidButton(button)) Queue({EventKind::ButtonDown, button});
}
void Input::ReleaseMouseButton(int button) {
  if (ValidButton(button)) Queue({EventKind::ButtonUp, button});
}
void Input::MoveMouse(const glm::vec2& position) { Queue({EventKind::Move, 0, position}); }
void Input::Scroll(float amount) { Queue({EventKind::Scroll, 0, {0.0f, amount}}); }
void Input::TypeText(const std::string& text) { Queue({EventKind::Text, 0, {}, text}); }
void Input::SetComposition(const std::string& text, int cursor) {
  QueuedEvent e{};
  e.kind = EventKind::Composition;
  // An empty text ends the composition, so any cursor passed with it is dropped.
  e.code = text.empty() ? -1 : cursor;
  e.text = text;
  Queue(std::move(e));
}
void Input::SetTouch(const Touch& touch) {
  QueuedEvent e{EventKind::Touch};
  e.touch = touch;
  Queue(e);
}
void Input::ClearTouches() { Queue({EventKind::ClearTouches}); }

// Drops held keys, touches and events still queued. The screen size is carried over, as later SDL
// coordinates are still converted with it.
void Input::Reset() {
  glm::ivec2 screen = State().screen;
  State() = InputState{};
  State().screen = screen;
}

// Keys, buttons, touches and the scripted queue.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Input::Reset(); });

}  // namespace engine
