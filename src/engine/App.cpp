/*
 * Starts the engine, drives its frames and shuts it down, with or without a window. Init fills one
 * shared state that the other methods read, so it has to come before Run. Run polls events,
 * measures the elapsed time and passes it to Step, which moves the clock, the world and the sound
 * on; drawing and the buffer swap follow. Without a window the caller makes the frames through
 * Step, or through the idle-frame methods, which leave the world's own frame out.
 */
#include "engine/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/tween/Tweens.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {

// The defaults describe an app not yet set up: headless and without a window, so Run refuses to
// start. An empty render callback means DefaultRender draws.
struct AppState {
  bool initialised = false;
  bool headless = true;
  bool quit = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
  std::function<void()> render;
};

AppState& State() {
  static AppState state;
  return state;
}

// Long stalls (a debugger, a dragged window) must not turn into one huge step.
constexpr float kMaxDeltaTime = 1.0f / 3.0f;

void DefaultRender() { RenderPipeline::Render(); }

}  // namespace

bool App::Init(const AppConfig& config) {
  auto& s = State();
  s.headless = config.headless;
  s.quit = false;
  s.initialised = true;
  Input::SetScreenSize(config.width, config.height);
  Texture::SetDecodeOnFirstUse(config.headless);
  AudioClip::SetConvertOnFirstUse(config.headless);
  // Headless needs neither SDL nor a graphics context, so Init is done here; Shutdown leaves out
  // SDL_Quit to match.
  if (config.headless) {
    AudioSystem::Init(false);
    return true;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("[App] Cannot start SDL: ") + SDL_GetError());
    return false;
  }
  // The context attributes have to be set before the window is created, since SDL applies them at
  // that point.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  s.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                              config.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) {
    Log::Error(std::string("[App] Cannot open a window: ") + SDL_GetError());
    return false;
  }
  s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) {
    Log::Error(std::string("[App] Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    return false;
  }
  // The display's refresh paces the frames where the platform has it (adaptive
  // first, so a late frame tears instead of waiting a whole refresh); elsewhere
  // the frame limiter sleeps. A driver without a display has no refresh to wait for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL_GL_SetSwapInterval returns 0 on success, so the plain interval (1) is tried only after the
  // adaptive one (-1) was refused. Run reads the result and leaves its own limiter out when vsync
  // is on.
  s.vsync = driver != "offscreen" && driver != "dummy" &&
            (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!s.vsync) SDL_GL_SetSwapInterval(0);
  Log::Info(std::string("[App] OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  RenderPipeline::UseGL();
  AudioSystem::Init(true);
  return true;
}

namespace {

void BeginFrame(float dt) {
  // A stall of 2 s counts as 1/3 s and a negative step as 0. At a timeScale of 0.5 that stall
  // moves game time by 1/6 s and unscaled time by 1/3 s.
  dt = std::clamp(dt, 0.0f, kMaxDeltaTime);
  Input::BeginFrame();
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  ++Time::frameCount;
}

}  // namespace

void App::Step(float dt) {
  // Puts views and tweened objects where earlier unseen idle frames left them, before the clock
  // moves and behaviours can read them.
  ShowIdleFrames();
  BeginFrame(dt);
  World::Frame();
  AudioSystem::Update();
}

void App::PassIdleFrame(float dt) {
  PassIdleFrameUnseen(dt);
  ShowIdleFrames();
}

void App::PassIdleFrameUnseen(float dt) {
  // The clock moves first, since the tweens and camera brains below advance by this frame's time.
  BeginFrame(dt);
  // What a tween moves or calls in this frame finds the views where the last frame left them.
  if (CameraBrain::AnyViewBehind() && !tween::Tweens::IsIdleFrameQuiet()) CameraBrain::ShowIdleFrames();
  tween::Tweens::PassIdleFrame();
  // After the tweens, as the brains' LateUpdate comes after them in a frame.
  CameraBrain::PassIdleFrame();
  AudioSystem::Update();
}

void App::ShowIdleFrames() {
  // The views first: the idle frames placed them before the tweens set what they left behind.
  CameraBrain::ShowIdleFrames();
  tween::Tweens::ShowPositions();
}

int App::Run() {
  auto& s = State();
  if (s.headless || !s.window) {
    Log::Error("[App] Run needs a window; step headless frames with App::Step.");
    return 1;
  }
  // The time is taken from the performance counter just before the loop, so the time spent in Init
  // does not count towards the first frame.
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!s.quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) s.quit = true;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Input::SetScreenSize(event.window.data1, event.window.data2);
      Input::ProcessSdlEvent(&event);
    }
    // Leaves before another step once a quit was asked for, by the window or by App::Quit during
    // the last frame.
    if (s.quit) break;
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    Step(dt);
    if (s.render) s.render();
    else DefaultRender();
    SDL_GL_SwapWindow(s.window);

    // The time spent runs from the start of the step to after the swap. At a target of 60 a frame
    // has 16.67 ms; if 10 ms are used, the delay is 6 ms, as the cast drops the fraction. The
    // sleep is part of the next dt, because `last` was taken before it. A target of 0 or less
    // means no limit.
    if (!s.vsync && Time::targetFrameRate > 0) {
      const double frameSeconds = 1.0 / Time::targetFrameRate;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
      if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
  }
  return 0;
}

void App::Quit() { State().quit = true; }
bool App::IsQuitRequested() { return State().quit; }
bool App::IsHeadless() { return State().headless; }

void App::Shutdown() {
  auto& s = State();
  // The order matters: the world goes while audio and rendering still stand, and the render
  // pipeline shuts down while the OpenGL context exists. The context is deleted before its window,
  // and SDL ends last.
  World::Reset();
  AudioSystem::Shutdown();
  RenderPipeline::Shutdown();
  if (s.context) SDL_GL_DeleteContext(s.context);
  if (s.window) SDL_DestroyWindow(s.window);
  s.context = nullptr;
  s.window = nullptr;
  if (!s.headless) SDL_Quit();
  s.initialised = false;
}

void App::SetRenderCallback(std::function<void()> render) { State().render = std::move(render); }

bool App::SaveScreenshot(const std::string& path) {
  auto& s = State();
  if (!s.window) return false;
  int w = 0, h = 0;
  // The drawable size is in pixels, which on a high-DPI display can be more than the window's
  // size.
  SDL_GL_GetDrawableSize(s.window, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  // Packs the rows without padding, as the buffer is sized for. With the default alignment of 4, a
  // row of 3 pixels would take 12 bytes instead of 9.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first and the surface starts at the top, so row 0 is copied from
  // row h - 1. The target steps by pitch, which may be wider than w * 3 bytes.
  for (int y = 0; y < h; ++y)
    std::copy_n(&pixels[static_cast<size_t>(h - 1 - y) * w * 3], static_cast<size_t>(w) * 3,
                static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

// The clock back at zero, at normal speed and the default frame rate.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] {
  Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
  Time::timeScale = 1.0f;
  Time::targetFrameRate = Time::kDefaultTargetFrameRate;
  Time::time = Time::unscaledTime = 0.0;
  Time::frameCount = 0;
});

}  // namespace engine
