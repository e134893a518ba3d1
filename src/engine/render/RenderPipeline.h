// The frame's drawing: takes the output camera (Camera::main), gathers the live
// renderers it sees and the lights, runs the chain of full-screen passes, then
// draws the screen-space list (the canvas) on top. What is drawn is recorded as
// a FrameData that a backend turns into pixels: the GL backend in a window, the
// null backend headless, where tests read the record instead of pixels.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class RenderTexture;

struct LightData {
  bool directional = true;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0, 0, 1};
  Color color{1, 1, 1, 1};  // multiplied by intensity
  float range = 10.0f;
};

// A look the built-in shaders can give each draw themselves: every colour pulled
// by `amount` towards its grey, the grey lifted by `lift` towards white.
struct GreyLook {
  float amount = 0.0f;
  float lift = 0.0f;
};

// A full-screen effect: its material's shader reads the picture so far as "_MainTex".
struct FullScreenPass {
  std::string name;
  std::shared_ptr<Material> material;
  int order = 0;
  bool enabled = true;
  // Set when all the pass does is this look: while it is the only pass and every
  // shader of the scene applies the look (ShaderLibrary::AppliesSceneGrey, the
  // built-in ones do), they draw it and the pass is left out: the same picture,
  // without waiting for a copy of the screen.
  std::optional<GreyLook> greyLook = std::nullopt;
};

struct FrameData {
  int width = 0, height = 0;
  Color clearColor{0, 0, 0, 1};
  bool hasCamera = false;
  glm::mat4 view{1.0f}, projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  std::vector<DrawItem> opaque;       // front to back
  std::vector<DrawItem> transparent;  // by sorting order, then back to front
  std::vector<LightData> lights;
  Color ambient{0, 0, 0, 1};
  std::vector<FullScreenPass> passes;  // enabled ones, by order
  GreyLook sceneGrey;                  // drawn by the shaders into the scene, not the screen list
  std::vector<DrawItem> screen;        // pixel space, origin bottom left, in submission order
  float time = 0.0f;
};

// Screen-space quads and text in pixels (origin at the bottom left), drawn after
// the passes in the order given: the canvas UI submits here each frame.
class ScreenDrawList {
 public:
  // A unit quad (-0.5..0.5) placed by a matrix in pixel space.
  void Quad(const glm::mat4& pixelModel, std::shared_ptr<Texture> texture, const glm::vec4& uvRect = {0, 0, 1, 1},
            const Color& color = {1, 1, 1, 1}, std::shared_ptr<Material> material = nullptr);
  // An axis-aligned rectangle: x, y of its bottom-left corner, width, height.
  void Rect(const glm::vec4& rect, std::shared_ptr<Texture> texture, const glm::vec4& uvRect = {0, 0, 1, 1},
            const Color& color = {1, 1, 1, 1}, std::shared_ptr<Material> material = nullptr);
  // One text centred on a pixel position.
  void Text(const std::string& text, int pixelSize, const glm::vec2& centre, const Color& color = {1, 1, 1, 1});
  std::vector<DrawItem> items;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  virtual void Render(const FrameData& frame) = 0;
  // The last picture, rows from the top; none where there are no pixels.
  virtual std::shared_ptr<Texture> ReadPixels() { return nullptr; }
  // Waits until the GPU has drawn everything handed to it (benchmarks).
  virtual void Finish() {}
  // Graphics::Blit and Graphics::ReadPixels. These defaults are the null
  // backend's: the pass's software counterpart on the texture's own pixels.
  virtual void Blit(const RenderTexture* source, RenderTexture& target, const Material* material, int pass);
  virtual std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture& source);
  // A camera's frame into a render texture (RenderPipeline::RenderCamera); the
  // null backend keeps only the record.
  virtual void RenderToTexture(const FrameData&, RenderTexture&) {}
};

class RenderPipeline {
 public:
  // Builds this frame's record from the scene and hands it to the backend, after
  // drawing every enabled camera with a target texture into it.
  static void Render();
  static const FrameData& LastFrame();

  // Draws the camera's view into its target texture, cleared to its background
  // colour: the renderers its culling mask sees, then the screen-camera canvases
  // on it (their layer in the mask too) by sorting order; no full-screen passes.
  // False, after a warning, without a target texture.
  static bool RenderCamera(Camera& camera);
  // The record of the last camera drawn into a texture, and how many were drawn.
  static const FrameData& LastCameraFrame();
  static int CameraRenderCount();

  // The GL backend on the current GL context; false (and the null backend kept)
  // when it cannot start. The null backend is the default.
  static bool UseGL();
  static void UseNull();
  static const char* BackendName();
  // Frees the GL objects while the context still exists.
  static void Shutdown();
  static std::shared_ptr<Texture> ReadPixels();
  static void Finish();
  // The backend in use (the null one by default).
  static RenderBackend& Backend();

  // Adds or replaces the pass of that name.
  static void SetFullScreenPass(const FullScreenPass& pass);
  static void RemoveFullScreenPass(const std::string& name);
  static const FullScreenPass* FindFullScreenPass(const std::string& name);
  // Moves on whenever a pass is set, removed or cleared: what set a pass can
  // tell that it still stands as set.
  static uint64_t FullScreenPassChanges();

  // Called in ascending order every frame to fill the screen list; returns an
  // id. Drawers of one order are called in the order they were added.
  static int AddScreenDrawer(int order, std::function<void(ScreenDrawList&)> drawer);
  // The same, with the order read as each frame is drawn: for a drawer whose
  // order may change while it is added.
  static int AddScreenDrawer(std::function<int()> order, std::function<void(ScreenDrawList&)> drawer);
  static void RemoveScreenDrawer(int id);

  // Drops passes and drawers (tests).
  static void Reset();
};

}  // namespace engine
