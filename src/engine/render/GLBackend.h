// The OpenGL 3.3 core backend, made on the current context. Kept behind the
// RenderBackend interface so that no header outside this folder's .cpp files
// sees GL; none when the context is missing or too old (logged).
#pragma once
#include <memory>

#include "engine/render/RenderPipeline.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateGLBackend();

}  // namespace engine
