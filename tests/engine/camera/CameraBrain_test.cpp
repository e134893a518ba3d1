#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 75;  // 1.25 s: every blend below ends inside them

// Where the view stands, to the bit.
struct View {
  glm::vec3 position;
  glm::quat rotation;
  float fov;
  bool blending;
  bool operator==(const View&) const = default;
};
void PrintTo(const View& v, std::ostream* out) {
  *out << "at " << v.position.x << "," << v.position.y << "," << v.position.z << " turned " << v.rotation.w << ","
       << v.rotation.x << "," << v.rotation.y << "," << v.rotation.z << " fov " << v.fov
       << (v.blending ? " blending" : " still");
}

// An output camera blending from the board to the face, and a third camera at the side.
struct Rig {
  GameObject* eye;
  Camera* camera;
  CameraBrain* brain;
  VirtualCamera* board;
  VirtualCamera* face;
  VirtualCamera* side;
  std::vector<View> seen;  // by callbacks
  View Now() const {
    return {eye->transform().position(), eye->transform().rotation(), camera->fieldOfView, brain->IsBlending()};
  }
};

VirtualCamera* Place(const char* name, glm::vec3 at, glm::vec3 turn, int priority, float fov) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(at);
  object->transform().SetEulerAngles(turn);
  auto* camera = object->AddComponent<VirtualCamera>();
  camera->priority = priority;
  camera->fieldOfView = fov;
  return camera;
}

Rig MakeRig() {
  Rig rig{};
  rig.eye = GameObject::Create("Main Camera");
  rig.camera = rig.eye->AddComponent<Camera>();
  rig.brain = rig.eye->AddComponent<CameraBrain>();
  rig.brain->defaultBlend = 0.8f;
  rig.eye->AddComponent<AudioListener>();
  rig.board = Place("Board", {0, 0, 0}, {30, 0, 0}, 10, 60.0f);
  rig.face = Place("Face", {3, 1, 6}, {5, 170, 0}, 0, 40.0f);
  rig.side = Place("Side", {-4, 2, 1}, {0, 90, 10}, 0, 40.0f);
  // On one stage that was moved last, so that the two tell apart by neither their place stamps nor their field of view.
  GameObject* stage = GameObject::Create("Stage");
  rig.face->transform().SetParent(&stage->transform());
  rig.side->transform().SetParent(&stage->transform());
  stage->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(rig.face->transform().placeChanged(), rig.side->transform().placeChanged());
  App::Step(kFrame);  // the board is taken at once
  rig.face->priority = 20;
  App::Step(kFrame);  // and the blend to the face starts in a frame that runs
  return rig;
}

struct Case {
  const char* what;
  // Made before the frames pass: a change by a tween's callback, or a tween that moves something every frame.
  std::function<void(Rig&)> arrange;
  bool record = false;  // a recording hears the view through the listener on it
  bool ends = true;      // the blend ends within the frames
};

// A callback after `seconds`: the one way a frame passed idle changes what a blend follows.
void After(float seconds, std::function<void()> change) {
  tween::MakeSequence()->AppendInterval(seconds).AppendCallback(std::move(change));
}
// Something moved in every frame (a tween that calls something every frame moves in every frame passed).
void Carry(Transform& carried, glm::vec3 by) {
  const glm::vec3 from = carried.position();
  tween::Float(0.0f, 1.0f, 0.4f, [&carried, from, by](float t) { carried.SetPosition(from + by * t); })
      ->OnUpdate([] {});
}

struct Played {
  std::vector<View> views;  // after each frame, or after each run of idle frames
  std::vector<bool> blending;  // after every frame
  std::vector<int16_t> heard;
  std::vector<View> seen;
};

std::shared_ptr<AudioClip> Hum() {
  return AudioClip::FromSamples("hum", std::vector<int16_t>(AudioClip::kFrequency / 10 * 2, 12000));
}

// Plays the frames after the blend starts: every one run (runs 0), or passed
// idle in runs of `runs` frames, the views set after each run.
Played Play(const Case& test, int runs) {
  testsupport::ResetStatics();
  Rig rig = MakeRig();
  if (test.record) {
    auto* hum = rig.face->gameObject()->AddComponent<AudioSource>();
    hum->clip = Hum();
    hum->loop = true;
    hum->spatialBlend = 1.0f;
    hum->minDistance = 0.0f;
    hum->maxDistance = 12.0f;
    hum->Play();
    AudioCapture::Start();
  }
  test.arrange(rig);
  Played played;
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (runs == 0) App::Step(kFrame);
    else App::PassIdleFrameUnseen(kFrame);
    played.blending.push_back(rig.brain->IsBlending());
    if (runs == 0 || frame % runs == 0 || frame == kFrames) {
      if (runs != 0) App::ShowIdleFrames();
      played.views.push_back(rig.Now());
    }
  }
  if (test.record) played.heard = AudioCapture::Stop();
  played.seen = rig.seen;
  testsupport::ResetStatics();
  return played;
}

// A blend through frames passed idle leaves the view where every frame would:
// at the end of each run of them, whatever changed in between, and the blend
// ends in the same frame.
TEST(CameraBrainIdleFrames, ARunOfIdleFramesLeavesTheViewWhereEveryFrameLeavesIt) {
  const Case cases[] = {
      {"nothing changes: the blend ends inside a run", [](Rig&) {}},
      {"another camera takes the view", [](Rig& r) { After(0.1f, [&r] { r.side->priority = 30; }); }},
      {"the blend's camera gives the view back", [](Rig& r) { After(0.2f, [&r] { r.face->priority = 0; }); }},
      {"the blend's camera is switched off", [](Rig& r) { After(0.15f, [&r] { r.face->gameObject()->SetActive(false); }); }},
      {"the blend's camera is moved once", [](Rig& r) { After(0.1f, [&r] { r.face->transform().SetPosition({2, 2, 7}); }); }},
      {"the blend's camera is carried every frame", [](Rig& r) { Carry(r.face->transform(), {2, 0, 0}); }},
      {"its field of view changes", [](Rig& r) { After(0.1f, [&r] { r.face->fieldOfView = 70.0f; }); }},
      {"a shake", [](Rig&) { After(0.05f, [] { CameraImpulse::Generate(1.5f); }); }},
      {"the blend is made longer", [](Rig& r) { After(0.3f, [&r] { r.brain->defaultBlend = 1.0f; }); }},
      {"the blend is cut short", [](Rig& r) { After(0.3f, [&r] { r.brain->defaultBlend = 0.05f; }); }},
      {"the brain is switched off", [](Rig& r) { After(0.2f, [&r] { r.brain->SetEnabled(false); }); }},
      {"the view is moved from outside", [](Rig& r) { After(0.1f, [&r] { r.eye->transform().SetPosition({9, 9, 9}); }); }},
      {"the view is moved as the cameras go",
       [](Rig& r) {
         After(0.2f, [&r] {
           r.eye->transform().SetPosition({9, 9, 9});
           for (VirtualCamera* v : {r.board, r.face, r.side}) v->SetEnabled(false);
         });
       },
       false, false},
      {"a callback looks at the view",
       [](Rig& r) {
         for (float at : {0.1f, 0.35f, 0.9f}) After(at, [&r] { r.seen.push_back(r.Now()); });
       }},
      {"the view hangs under a rig carried every frame",
       [](Rig& r) {
         GameObject* holder = GameObject::Create("holder");
         holder->transform().SetEulerAngles({0, 20, 0});
         r.eye->transform().SetParent(&holder->transform());
         Carry(holder->transform(), {0, 1, 0});
       }},
      {"a recording hears the view", [](Rig&) {}, true},
      {"a second view hangs under this one and ends its blend first",
       [](Rig& r) {
         GameObject* second = GameObject::Create("Second Camera");
         second->transform().SetParent(&r.eye->transform());
         Camera* camera = second->AddComponent<Camera>();
         auto* brain = second->AddComponent<CameraBrain>();
         brain->defaultBlend = 0.3f;
         App::Step(kFrame);  // it takes the face at once
         r.side->priority = 30;
         App::Step(kFrame);  // and both blend to the side
         // Looked at in every frame until the frame after its blend ends (past that an idle
         // frame leaves a settled view where its parent takes it; a frame that runs puts it back).
         auto done = std::make_shared<bool>(false);
         tween::Float(0.0f, 1.0f, 2.0f, [](float) {})->OnUpdate([&r, second, camera, brain, done] {
           if (*done) return;
           r.seen.push_back({second->transform().position(), second->transform().rotation(), camera->fieldOfView,
                             brain->IsBlending()});
           *done = !brain->IsBlending();
         });
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Played everyFrame = Play(test, 0);
    for (int runs : {1, 4, 9, kFrames}) {
      SCOPED_TRACE("runs of " + std::to_string(runs));
      const Played idle = Play(test, runs);
      EXPECT_EQ(idle.blending, everyFrame.blending);
      ASSERT_EQ(idle.views.size(), (kFrames + runs - 1) / runs);
      for (size_t i = 0; i < idle.views.size(); ++i) {
        const size_t frame = std::min<size_t>((i + 1) * runs, kFrames);
        EXPECT_EQ(idle.views[i], everyFrame.views[frame - 1]) << "after frame " << frame;
      }
      EXPECT_EQ(idle.heard, everyFrame.heard);
      EXPECT_EQ(idle.seen, everyFrame.seen);
    }
    EXPECT_NE(everyFrame.blending.back(), test.ends);
  }
}

}  // namespace
