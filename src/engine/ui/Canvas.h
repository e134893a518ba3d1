// The root of a canvas UI: the elements below it are drawn in hierarchy order,
// later siblings on top. A screen-space canvas spans the window in pixels divided
// by its scale factor (a CanvasScaler sets it), so world positions of its elements
// are pixels; a world-space canvas is an ordinary object placed in the 3D scene,
// drawn among the transparent renderers (text on cards). Screen canvases draw in
// ascending sortingOrder on top of the 3D picture through the pipeline's screen list,
// except a screen-camera canvas whose camera has a target texture: that one is laid
// out over the texture and drawn only into it (RenderPipeline::RenderCamera).
#pragma once
#include <memory>
#include <vector>

#include "engine/SceneChanges.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;
class CanvasScaler;
class CanvasWalkPlan;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Camera::main() found at the first ask and kept for the rest of one pass, in
// which no camera is switched, retagged or given a target.
class MainCameraOnce {
 public:
  Camera* Get() { return found_ ? camera_ : Find(); }

 private:
  Camera* Find();
  Camera* camera_ = nullptr;
  bool found_ = false;
};

class Canvas : public Renderer {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Screen-camera and world canvases convert pointer positions through this
  // camera (the main camera when none).
  Camera* worldCamera = nullptr;
  // Distance of a screen-camera canvas in front of its camera.
  float planeDistance = 100.0f;
  // Raster pixels per canvas unit for the text of a world canvas.
  float dynamicPixelsPerUnit = 1.0f;

  // A root screen canvas takes the factor of a live scaler on its object
  // (CanvasScaler) whenever it is read; otherwise the one last set stays.
  float scaleFactor() const;
  void SetScaleFactor(float value) { scaleFactor_ = value > 0 ? value : 1.0f; }
  // Pixels of text raster per canvas unit.
  float rasterScale() const;
  bool isRootCanvas() const { return Root() == this; }
  Canvas* rootCanvas() { return Root(); }
  RectTransform* rectTransform();
  // The camera used to turn screen points into this canvas; none for an overlay.
  Camera* eventCamera() const;
  // The same, with the main camera given: for a pass over many canvases, which
  // finds the main camera once (MainCameraOnce).
  Camera* eventCamera(MainCameraOnce& main) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera ? worldCamera : main.Get();
  }
  // A screen-camera canvas on a camera with a target texture.
  bool rendersToTexture() const { return renderMode == RenderMode::ScreenSpaceCamera && WorldCameraHasTexture(); }
  // What this root canvas draws, in pixels of its screen or texture.
  void CollectScreen(std::vector<DrawItem>& out) { DrawScreen(out); }
  // What the walks of this canvas (ForEachWalkedGraphic) keep of its branch.
  CanvasWalkPlan& walkPlan();

  // Places the root canvases on the screen and rebuilds every layout now.
  static void ForceUpdateCanvases();
  // The same for the root canvases whose branch changed since their last layout
  // (Transform::branchChanged), or all of them when the screen changed: the
  // drawing and the pointer ask for it every frame.
  static void UpdateCanvasesIfChanged();
  // Live canvases in creation order.
  static const std::vector<Canvas*>& All();
  // Those of them that are root canvases, switched on and not doomed, kept while
  // no canvas is made or gone and nothing is switched or moved under another
  // parent: for passes that change none of that while they walk them (the casts).
  static const std::vector<Canvas*>& LiveRoots();
  // Moves on whenever LiveRoots is gathered anew: while it stays, the list holds the same canvases.
  static uint64_t LiveRootsGathered();

  void OnEnable() override;
  void OnDisable() override;
  void Collect(const RenderContext& context, std::vector<DrawItem>& out) const override;

 private:
  bool WorldCameraHasTexture() const;
  // Spans a root screen canvas over its screen or texture at that scale factor (its scaleFactor()).
  void DriveRootRect(float factor);
  // What DriveRootRect last placed the root by, and the root's place stamp right after.
  struct Driven {
    bool made = false;
    uint64_t place = 0;
    glm::vec2 screen{0.0f};
    float factor = 0.0f;
  };
  Driven driven_;
  void DrawScreen(std::vector<DrawItem>& out);
  void Register();
  void Unregister();

  // Lays this root canvas out: all of it, or only what changed (LayoutRebuilder::RebuildChanged).
  void LayOut(bool all);
  // The topmost canvas above this one (itself when none), as of the hierarchy it was found in.
  // A new parent for it or an object above it, and a canvas made or destroyed
  // above it, move its place stamp on too: while that stays, the root stays.
  Canvas* Root() const {
    if (hasRoot_ && rootRegistry_ == registryChanges_ &&
        (rootReparents_ == SceneChanges::reparents || rootPlace_ == transform().placeChanged()))
      return root_;
    return FindRoot();
  }
  Canvas* FindRoot() const;
  // Counts the canvases made and destroyed: with the count of new parents it
  // dates which canvases lie above an object.
  static uint64_t registryChanges_;

  mutable bool hasRoot_ = false;
  mutable uint64_t rootReparents_ = 0, rootRegistry_ = 0, rootPlace_ = 0;
  mutable Canvas* root_ = nullptr;
  float laidOutScale_ = 0.0f;  // the raster scale of the last layout
  void TakeScalerFactor() const;
  mutable float scaleFactor_ = 1.0f;
  // The scaler on this object as of its place stamp: a component made or destroyed on it moves that on.
  mutable bool hasScaler_ = false;
  mutable uint64_t scalerStamp_ = 0;
  mutable CanvasScaler* scaler_ = nullptr;
  uint64_t laidOut_ = 0;  // the change count right after this canvas's last layout
  int drawerId_ = 0;
  std::unique_ptr<CanvasWalkPlan> walkPlan_;
};

// The canvas an element belongs to: the nearest canvas above it (its own included).
Canvas* CanvasOf(GameObject* object);

}  // namespace engine::ui
