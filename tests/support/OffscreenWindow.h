// A real window on SDL's offscreen video driver (Mesa's software rasteriser), for
// tests that look at pixels or save screenshots; the headless engine comes back
// when it is closed.
#pragma once
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/App.h"
#include "engine/render/RenderPipeline.h"

namespace testsupport {

// False when no OpenGL 3.3 context can be made there; close it in any case.
inline bool OpenOffscreenWindow(int width, int height) {
  // SDL unloads the GL driver at shutdown; pinned, its own small leaks keep the
  // module names the sanitizer's suppressions match. Missing ones are skipped.
  for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_NODELETE);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::App::Shutdown();
  return engine::App::Init(engine::AppConfig{.headless = false, .width = width, .height = height}) &&
         std::string(engine::RenderPipeline::BackendName()) == "gl";
}

inline void CloseOffscreenWindow() {
  engine::App::Shutdown();
  engine::App::Init(engine::AppConfig{});
}

}  // namespace testsupport
