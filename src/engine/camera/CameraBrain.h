// Sits on the output camera and moves it to the live virtual camera each frame,
// after every other behaviour has moved things. When the live camera changes it
// blends position, rotation and field of view over `defaultBlend` seconds
// (ease in and out), then adds the camera shakes. A frame that the headless
// clock passes idle moves a blend on as LateUpdate would (PassIdleFrame), so a
// blend is no work of its own for that clock: the frames it runs find the view
// where every frame would have left it.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Behaviour {
 public:
  float defaultBlend = 0.5f;

  int ExecutionOrder() const override { return 100000; }
  void LateUpdate() override;

  void OnDisable() override;

  VirtualCamera* ActiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // Whether any enabled brain is blending.
  static bool AnyBlending();
  // A frame passed idle: every blending brain does what its LateUpdate would.
  // While nothing the blend follows changes, such a frame only sums the blend's
  // time, as LateUpdate sums it: the view is a pure function of that time and
  // of where the live camera stood, placed by ShowIdleFrames. The frame the
  // blend ends is placed as it comes.
  static void PassIdleFrame();
  // Places the views that idle frames left behind, before anything else can
  // look at them or move them: App does this before every frame, at the end of
  // a run of idle frames and before an idle frame in which a tween moves or
  // calls anything.
  static void ShowIdleFrames();
  static bool AnyViewBehind() { return viewsBehind_; }

 private:
  Ref<VirtualCamera> live_;
  bool hadLive_ = false;
  void SetBlending(bool on);
  bool blending_ = false;
  float blendTime_ = 0.0f;
  glm::vec3 fromPosition_{0.0f};
  glm::quat fromRotation_{1, 0, 0, 0};
  float fromFov_ = 60.0f;
  glm::vec3 lastShake_{0.0f};
  // What the last frame placed the view by (LateUpdate), and the places both cameras had then.
  struct Settled {
    bool made = false;
    const Camera* camera = nullptr;
    const VirtualCamera* live = nullptr;
    uint64_t livePlace = 0, selfPlace = 0;
    float fov = 0.0f;
  };
  Settled settled_;
  // What the last placement was made from: the live camera's pose as of the
  // place stamp it was read at, and the blend's length.
  struct Taken {
    Ref<Camera> camera;
    uint64_t livePlace = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float fov = 0.0f;
    float blend = 0.0f;
  };
  Taken taken_;
  // An idle frame's placement is still to be made, from taken_ and the blend time.
  bool placementBehind_ = false;
  // Whether some brain's is.
  static inline bool viewsBehind_ = false;
  // An idle frame of a blend that can leave its placement behind: false, with
  // nothing done, when something the placement follows changed or the blend ends.
  bool PassIdleFrameUnplaced();
  void PlaceLeftBehind();
  // Places the view from taken_ at the blend time summed so far; `camera`, when
  // there, takes the field of view.
  void PlaceTaken(Camera* camera);
};

}  // namespace engine
