/*
 * Draws frames with OpenGL. Programs are compiled by shader name on first use, while textures and
 * meshes are uploaded when their version or the GPU generation differs from what was uploaded.
 * Render draws the scene straight to the window or, when the frame has passes, into the first of
 * two offscreen targets, then runs the passes back and forth between them and puts the screen
 * items on top. RenderToTexture and Blit send their items through the same Draw into a render
 * texture's framebuffer, and afterwards put back the grey look and the viewport that they share
 * with Render.
 */
#include "engine/render/GLBackend.h"

#include <map>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {
namespace {

struct Program {
  GLuint id = 0;
  std::map<std::string, GLint> uniforms;
  // A name the shader does not use gives -1, which is kept like any other, so GL is asked once per
  // name. The glUniform calls ignore location -1.
  GLint Location(const std::string& name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(id, name.c_str());
    uniforms[name] = location;
    return location;
  }
  // Material values set by the previous draw with this program: a program keeps
  // its uniforms between draws, so a value the next material leaves out must go
  // back to zero, as in a freshly linked program.
  std::map<std::string, bool> lastMaterialValues;  // name -> is a colour
};

// Returns 0 after logging the reason when the source does not compile; otherwise the caller owns
// the shader and deletes it.
GLuint Compile(GLenum kind, const std::string& source, const std::string& label) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048];
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    Log::Error("[Render] Shader " + label + " does not compile: " + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

class GLBackend : public RenderBackend {
 public:
  GLBackend() {
    // Ids made under an earlier generation mean nothing in this context. Raising the number makes
    // TextureId, BindMesh and Framebuffer treat them as absent and create new objects at the next
    // use.
    ++GpuGeneration();
    // The hooks capture nothing of the backend, but they call GL directly, so they need its
    // context to be current when they run.
    GpuTextureReleaser() = [](unsigned id) {
      GLuint name = id;
      glDeleteTextures(1, &name);
    };
    GpuFramebufferReleaser() = [](unsigned id) {
      GLuint name = id;
      glDeleteFramebuffers(1, &name);
    };
    GpuMeshReleaser() = [](unsigned vao, unsigned vbo, unsigned ebo) {
      GLuint buffers[2] = {vbo, ebo};
      glDeleteBuffers(2, buffers);
      glDeleteVertexArrays(1, &vao);
    };
  }
  // Runs while the GL context is still current, since programs and targets are deleted with GL
  // calls. Clearing the hooks and raising the generation makes ids still held by textures and
  // meshes count as gone.
  ~GLBackend() override {
    GpuTextureReleaser() = nullptr;
    GpuFramebufferReleaser() = nullptr;
    GpuMeshReleaser() = nullptr;
    ++GpuGeneration();
    for (auto& [name, program] : programs_) glDeleteProgram(program.id);
    DropTargets();
  }

  const char* name() const override { return "gl"; }

  void Render(const FrameData& frame) override {
    RefreshPrograms();
    // On high-density displays the drawable has more pixels than the window's
    // logical size, which cameras and the canvas work in; the viewport maps one onto the other.
    width_ = frame.width;
    height_ = frame.height;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
      int w = 0, h = 0;
      SDL_GL_GetDrawableSize(window, &w, &h);
      // Without a usable drawable size the frame's logical size stays in force.
      if (w > 0 && h > 0) width_ = w, height_ = h;
    }
    EnsureTargets(!frame.passes.empty());
    // Passes need the scene as a texture, so it goes into the first offscreen target; without
    // passes it goes straight to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, frame.passes.empty() ? 0 : fbo_[0]);
    glViewport(0, 0, width_, height_);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);

    sceneGrey_ = frame.sceneGrey;
    if (frame.hasCamera) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
      for (const DrawItem& item : frame.opaque) Draw(item, frame.view, frame.projection, frame);
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent items are still tested against the opaque depth but leave none of their own,
      // so they do not hide each other and their order in the list decides how they blend.
      glDepthMask(GL_FALSE);
      for (const DrawItem& item : frame.transparent) Draw(item, frame.view, frame.projection, frame);
      // glClear obeys the depth mask, so leaving it off would keep the next frame's depth from
      // being cleared.
      glDepthMask(GL_TRUE);
    }

    sceneGrey_ = GreyLook{};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    int source = 0;
    // A texture cannot be sampled while it is drawn into, hence the two targets. With three
    // passes, target 0 is drawn into 1, 1 into 0, and 0 into the window.
    for (size_t i = 0; i < frame.passes.size(); ++i) {
      bool last = i + 1 == frame.passes.size();
      glBindFramebuffer(GL_FRAMEBUFFER, last ? 0 : fbo_[1 - source]);
      glViewport(0, 0, width_, height_);
      DrawItem item;
      item.mesh = Mesh::Quad();
      // View and projection are identity for a pass, so the scaled quad lands directly in clip
      // space, which runs from -1 to 1.
      item.model = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 2.0f, 1.0f));
      item.material = frame.passes[i].material;
      Draw(item, glm::mat4(1.0f), glm::mat4(1.0f), frame, colour_[source]);
      source = 1 - source;
    }

    if (!frame.screen.empty()) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // The passes ran without blending, so it is switched on again. Depth testing stays off:
      // later items cover earlier ones.
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Spans the logical size, not the drawable's. In an 800 by 600 window with a 1600 by 1200
      // drawable, x = 400 is still the middle.
      glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height), -1000.0f, 1000.0f);
      for (const DrawItem& item : frame.screen) Draw(item, glm::mat4(1.0f), ortho, frame);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void Finish() override { glFinish(); }

  // The texture has no depth attachment: the 3D draws go in their sorted order.
  void RenderToTexture(const FrameData& frame, RenderTexture& target) override {
    RefreshPrograms();
    const GLuint framebuffer = Framebuffer(target);
    if (!framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, target.width(), target.height());
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // Draw sends sceneGrey_ with every item, so it is neutral for the texture's draws and put back
    // at the end.
    const GreyLook kept = sceneGrey_;
    sceneGrey_ = GreyLook{};
    if (frame.hasCamera) {
      glDisable(GL_BLEND);
      for (const DrawItem& item : frame.opaque) Draw(item, frame.view, frame.projection, frame);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      for (const DrawItem& item : frame.transparent) Draw(item, frame.view, frame.projection, frame);
    }
    // Set again because the block above is skipped when the frame has no camera.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height), -1000.0f, 1000.0f);
    for (const DrawItem& item : frame.screen) Draw(item, glm::mat4(1.0f), ortho, frame);
    sceneGrey_ = kept;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
  }

  // Draws the source over the whole target through one pass of the material. Without a source it
  // samples white; without a material it copies with BlitCopy and ignores the pass number.
  void Blit(const RenderTexture* source, RenderTexture& target, const Material* material, int pass) override {
    RefreshPrograms();
    const GLuint framebuffer = Framebuffer(target);
    if (!framebuffer) return;
    const GLuint sourceId = source ? TextureId(*source->texture()) : TextureId(*Texture::White());
    // A copy, because the next line changes its shader to that of the chosen pass and the caller's
    // material must keep its own.
    auto passMaterial = std::make_shared<Material>(material ? *material : Material(ShaderLibrary::BlitCopy));
    passMaterial->SetShader(ShaderLibrary::PassName(passMaterial->shader(), material ? pass : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, target.width(), target.height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawItem item;
    item.mesh = Mesh::Quad();
    item.model = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 2.0f, 1.0f));
    item.material = passMaterial;
    FrameData none;
    const GreyLook kept = sceneGrey_;
    sceneGrey_ = GreyLook{};
    Draw(item, glm::mat4(1.0f), glm::mat4(1.0f), none, sourceId);
    sceneGrey_ = kept;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
  }

  std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture& source) override {
    const Texture& texture = *source.texture();
    // Only a picture drawn in the present generation can be read from the GPU. In other cases,
    // such as a texture not yet drawn into, the base class answers.
    if (!texture.gpuHoldsPicture || texture.gpuGeneration != GpuGeneration() || !source.gpuFramebuffer ||
        source.gpuGeneration != GpuGeneration())
      return RenderBackend::ReadRenderTexture(source);
    const int w = source.width(), h = source.height();
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, source.gpuFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<uint8_t> rows(flipped.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    // GL hands over the bottom row first and our pixels start at the top: with a height of 3, row
    // 0 is taken from row 2.
    for (int y = 0; y < h; ++y)
      std::copy_n(&flipped[static_cast<size_t>(h - 1 - y) * stride], stride, &rows[static_cast<size_t>(y) * stride]);
    return Texture::FromPixels(w, h, std::move(rows), texture.name());
  }

  std::shared_ptr<Texture> ReadPixels() override {
    // There is no size to read until Render has run once.
    if (width_ <= 0 || height_ <= 0) return nullptr;
    std::vector<uint8_t> flipped(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the window's back buffer, whose content is undefined after a swap, so the call belongs
    // between Render and the swap.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    std::vector<uint8_t> rows(flipped.size());
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
      std::copy_n(&flipped[static_cast<size_t>(height_ - 1 - y) * stride], stride, &rows[static_cast<size_t>(y) * stride]);
    return Texture::FromPixels(width_, height_, std::move(rows), "Screen");
  }

 private:
  // The result is kept under the shader's name even when it failed, so a broken shader is compiled
  // and logged once, not at every draw, until RefreshPrograms empties the map. If "Unlit" itself
  // fails, the id stays 0 and Draw skips the item.
  Program& ProgramFor(const std::string& shader) {
    auto it = programs_.find(shader);
    if (it != programs_.end()) return it->second;
    Program program;
    GLuint vs = Compile(GL_VERTEX_SHADER, ShaderLibrary::VertexSource(), shader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, ShaderLibrary::FragmentPrelude() + ShaderLibrary::FragmentSource(shader), shader);
    if (vs && fs) {
      program.id = glCreateProgram();
      glAttachShader(program.id, vs);
      glAttachShader(program.id, fs);
      glLinkProgram(program.id);
      GLint ok = 0;
      glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
      if (!ok) {
        char info[2048];
        glGetProgramInfoLog(program.id, sizeof info, nullptr, info);
        Log::Error("[Render] Shader " + shader + " does not link: " + info);
        glDeleteProgram(program.id);
        program.id = 0;
      }
    }
    // GL only marks an attached shader for deletion, so the linked program goes on working.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    // A broken effect shader must not blank the screen: draw with the unlit one instead.
    if (!program.id && shader != "Unlit") return programs_[shader] = ProgramFor("Unlit");
    return programs_[shader] = program;
  }

  // Called at the start of Render, RenderToTexture and Blit, before any draw holds a reference
  // into programs_, since clearing the map would leave such a reference dangling. The uniform
  // locations and last material values go with their programs.
  void RefreshPrograms() {
    if (ShaderLibrary::Version() == shaderVersion_) return;
    for (auto& [name, program] : programs_) glDeleteProgram(program.id);
    programs_.clear();
    shaderVersion_ = ShaderLibrary::Version();
  }

  // The render texture's framebuffer, made on first use over its texture (whose
  // pixels so far are uploaded first, so nothing drawn before is lost).
  GLuint Framebuffer(RenderTexture& target) {
    Texture& texture = *target.texture();
    // An id from an earlier generation is forgotten rather than deleted, since the same number may
    // name another object now.
    if (target.gpuGeneration != GpuGeneration()) target.gpuFramebuffer = 0;
    if (texture.gpuGeneration != GpuGeneration()) texture.gpuHoldsPicture = false;
    if (target.gpuFramebuffer && texture.gpuHoldsPicture) return target.gpuFramebuffer;
    // With the flag down, TextureId compares versions again and uploads the pixels if they are
    // newer.
    texture.gpuHoldsPicture = false;
    const GLuint colour = TextureId(texture);
    if (!target.gpuFramebuffer) {
      GLuint framebuffer = 0;
      glGenFramebuffers(1, &framebuffer);
      target.gpuFramebuffer = framebuffer;
      target.gpuGeneration = GpuGeneration();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpuFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The flag stays down on failure, so the next call tries again; callers take 0 as a sign to
    // draw nothing.
    if (!complete) {
      Log::Error("[Render] Render texture " + texture.name() + " cannot be drawn into.");
      return 0;
    }
    // From now on the GPU copy is the picture. TextureId then no longer uploads the pixels in
    // memory, which would overwrite what was drawn.
    texture.gpuHoldsPicture = true;
    return target.gpuFramebuffer;
  }

  // Returns the texture's GL id, uploading first if needed. It binds only when it uploads, so
  // callers bind the id themselves. An upload uses the active texture unit, which is why Draw
  // selects the unit before calling.
  GLuint TextureId(const Texture& texture) {
    auto& t = const_cast<Texture&>(texture);
    if (t.gpuGeneration != GpuGeneration()) t.gpuId = 0, t.gpuHoldsPicture = false;
    if (t.gpuId && (t.gpuHoldsPicture || t.gpuVersion == t.version())) return t.gpuId;
    if (!t.gpuId) {
      t.gpuGeneration = GpuGeneration();
      GLuint id = 0;
      glGenTextures(1, &id);
      t.gpuId = id;
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuId);
    // Our pixels run from the top row; GL's v runs up from the bottom.
    const size_t stride = static_cast<size_t>(t.width()) * 4;
    std::vector<uint8_t> flipped(t.pixels().size());
    for (int y = 0; y < t.height(); ++y)
      std::copy_n(&t.pixels()[static_cast<size_t>(t.height() - 1 - y) * stride], stride,
                  &flipped[static_cast<size_t>(y) * stride]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Point filtering gets no mipmaps even when the texture asks for them.
    const bool mipmapped = t.mipmaps && t.filterMode == FilterMode::Bilinear;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete, so the filter is always set. Magnifying has no mipmap modes and takes the plain
    // filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.gpuVersion = t.version();
    return t.gpuId;
  }

  void BindMesh(Mesh& mesh) {
    if (mesh.gpuGeneration != GpuGeneration()) mesh.gpuVao = 0;
    if (!mesh.gpuVao) {
      mesh.gpuGeneration = GpuGeneration();
      // Makes a mesh with any version above 0 upload its data below.
      mesh.gpuVersion = 0;
      glGenVertexArrays(1, &mesh.gpuVao);
      glGenBuffers(1, &mesh.gpuVbo);
      glGenBuffers(1, &mesh.gpuEbo);
      glBindVertexArray(mesh.gpuVao);
      glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVbo);
      // The vertex array remembers this element buffer, so a later upload needs only the array
      // bound. It does not remember the GL_ARRAY_BUFFER binding, which is therefore made again
      // before each upload.
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpuEbo);
      glEnableVertexAttribArray(0);
      // Attribute numbers 0, 1 and 2 must agree with the inputs of the vertex shader shared by all
      // programs.
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    }
    glBindVertexArray(mesh.gpuVao);
    if (mesh.gpuVersion != mesh.version()) {
      glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                   GL_DYNAMIC_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                   mesh.indices.data(), GL_DYNAMIC_DRAW);
      mesh.gpuVersion = mesh.version();
    }
  }

  // Draws one item into whatever framebuffer is bound, with the blend and depth state the caller
  // has set. A non-zero passSource replaces the item's and the material's main texture. Items
  // without a mesh, indices, a material or a working program are skipped.
  void Draw(const DrawItem& item, const glm::mat4& view, const glm::mat4& projection, const FrameData& frame,
            GLuint passSource = 0) {
    if (!item.mesh || item.mesh->indices.empty() || !item.material) return;
    const Material& material = *item.material;
    Program& program = ProgramFor(material.shader());
    if (!program.id) return;
    glUseProgram(program.id);
    glUniformMatrix4fv(program.Location("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(program.Location("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(program.Location("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    // The inverse transpose keeps normals perpendicular to stretched surfaces: a scale of 2 along
    // x multiplies a normal's x by 0.5.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.Location("uUvRect"), 1, glm::value_ptr(item.uvRect));
    glUniform1i(program.Location("uNormalIsColor"), item.normalIsColor ? 1 : 0);
    glUniform4fv(program.Location("uTint"), 1, glm::value_ptr(item.tint));
    glUniform1f(program.Location("_Time"), frame.time);
    glUniform2f(program.Location("uSceneGrey"), sceneGrey_.amount, sceneGrey_.lift);
    // Neutral values for the built-in parameters a material may leave out.
    glUniform1f(program.Location("_FillValue"), 1.0f);
    glUniform4f(program.Location("_MainColor"), 1, 1, 1, 1);
    glUniform4fv(program.Location("uAmbient"), 1, glm::value_ptr(frame.ambient));
    glUniform3fv(program.Location("uCameraPos"), 1, glm::value_ptr(frame.cameraPosition));
    int count = static_cast<int>(frame.lights.size());
    glUniform1i(program.Location("uLightCount"), count);
    for (int i = 0; i < count; ++i) {
      const LightData& light = frame.lights[i];
      std::string index = "[" + std::to_string(i) + "]";
      // The fourth component tells the kinds apart: 0 for a directional light, 1 for one with a
      // position. The colour's fourth component carries the range.
      glUniform4f(program.Location("uLightPos" + index), light.position.x, light.position.y, light.position.z,
                  light.directional ? 0.0f : 1.0f);
      glUniform4f(program.Location("uLightDir" + index), light.direction.x, light.direction.y, light.direction.z, 0.0f);
      glUniform4f(program.Location("uLightColor" + index), light.color.r, light.color.g, light.color.b, light.range);
    }
    std::map<std::string, bool> materialValues;
    for (auto& [name, value] : material.floats()) {
      glUniform1f(program.Location(name), value);
      materialValues[name] = false;
    }
    for (auto& [name, value] : material.colors()) {
      glUniform4fv(program.Location(name), 1, glm::value_ptr(value));
      materialValues[name] = true;
    }
    for (auto& [name, isColor] : program.lastMaterialValues) {
      // The two built-in parameters already got their neutral 1 above; zeroing them here would
      // undo that.
      if (materialValues.count(name) || name == "_FillValue" || name == "_MainColor") continue;
      if (isColor) glUniform4f(program.Location(name), 0, 0, 0, 0);
      else glUniform1f(program.Location(name), 0.0f);
    }
    // Becomes the list that the next draw with this program compares against.
    program.lastMaterialValues = std::move(materialValues);

    int unit = 0;
    glActiveTexture(GL_TEXTURE0);
    if (passSource) {
      glBindTexture(GL_TEXTURE_2D, passSource);
    } else {
      std::shared_ptr<Texture> main = item.texture ? item.texture : material.mainTexture();
      glBindTexture(GL_TEXTURE_2D, TextureId(main ? *main : *Texture::White()));
    }
    glUniform1i(program.Location("_MainTex"), unit++);
    for (auto& [name, texture] : material.textures()) {
      if (name == "_MainTex" || !texture) continue;
      GLint location = program.Location(name);
      // A texture the shader does not use takes no unit, so the units in use stay consecutive.
      if (location < 0) continue;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, TextureId(*texture));
      glUniform1i(location, unit++);
    }
    glActiveTexture(GL_TEXTURE0);

    BindMesh(*item.mesh);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
    // Unbound so that a later element buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
  }

  void EnsureTargets(bool needed) {
    // Existing targets are kept through frames without passes, so they need not be made again when
    // passes return at the same size.
    if (!needed) return;
    if (fbo_[0] && targetSize_ == glm::ivec2(width_, height_)) return;
    DropTargets();
    targetSize_ = glm::ivec2(width_, height_);
    glGenFramebuffers(2, fbo_);
    glGenTextures(2, colour_);
    glGenRenderbuffers(2, depth_);
    for (int i = 0; i < 2; ++i) {
      glBindTexture(GL_TEXTURE_2D, colour_[i]);
      // Allocates storage only; the content is undefined until something is drawn.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glBindRenderbuffer(GL_RENDERBUFFER, depth_[i]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
      glBindFramebuffer(GL_FRAMEBUFFER, fbo_[i]);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_[i], 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void DropTargets() {
    // The first framebuffer stands for all six objects, which are made and deleted together.
    // Zeroing the ids lets EnsureTargets make them again.
    if (!fbo_[0]) return;
    glDeleteFramebuffers(2, fbo_);
    glDeleteTextures(2, colour_);
    glDeleteRenderbuffers(2, depth_);
    fbo_[0] = fbo_[1] = colour_[0] = colour_[1] = depth_[0] = depth_[1] = 0;
  }

  std::map<std::string, Program> programs_;
  GreyLook sceneGrey_;  // of the draws being made: the scene's, none for passes and the screen
  unsigned shaderVersion_ = 0;
  // The last Render's size in drawable pixels, which ReadPixels reads and the other draws restore
  // the viewport to.
  int width_ = 0, height_ = 0;
  GLuint fbo_[2] = {0, 0}, colour_[2] = {0, 0}, depth_[2] = {0, 0};
  glm::ivec2 targetSize_{0, 0};
};

}  // namespace

// Needs a current GL context, made by the caller beforehand; returns null after logging when there
// is none or it is too old.
std::unique_ptr<RenderBackend> CreateGLBackend() {
  if (!SDL_GL_GetCurrentContext()) {
    Log::Error("[Render] No OpenGL context: drawing with the null backend.");
    return nullptr;
  }
  // epoxy gives ten times the major version plus the minor, so 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    Log::Error("[Render] OpenGL 3.3 is needed, found " + std::to_string(epoxy_gl_version()) + ".");
    return nullptr;
  }
  return std::make_unique<GLBackend>();
}

}  // namespace engine
