// The main camera's manager: camera shakes through the virtual cameras' impulse,
// and the full-screen effects, each carried by an object that is moved into
// place (local height 0) or away (1) over a time. It sits with the framework
// because battle skills, the opponent and the panels all call it. The white-only
// look of the first boss stays off while the player has forbidden it.
#pragma once
#include <map>
#include <string>

#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "framework/camera/PostProcessType.h"

namespace engine {
class GameObject;
}

namespace Game {

class PostProcessVolume;

class MainCameraMgr : public Quillmoor::BaseMonoManager<MainCameraMgr> {
 public:
  // The shader and pass of the white-only look: colour drains to pale greys.
  static constexpr const char* WhiteOnlyShader = "Effects/WhiteOnly";
  static constexpr const char* WhiteOnlyPass = "WhiteOnly";
  // A broken signal (the opponent's interference) and the look of a lost run.
  static constexpr const char* GlitchShader = "Effects/Glitch";
  static constexpr const char* GlitchPass = "Glitch";
  static constexpr const char* LoseShader = "Effects/Lose";
  static constexpr const char* LosePass = "Lose";

  // The effect object of each kind; an unmapped kind is never shown.
  std::map<PostProcessType, engine::Ref<engine::GameObject>> PostProcessMap;

  void GenerateImpulse(float strength);
  void PostProcess(PostProcessType type, float distance, float duration);

  // Makes the child that carries a full-screen pass of the kind, away at first;
  // the one already made for the kind when there is one.
  PostProcessVolume* AddPostProcess(PostProcessType type, const std::string& passName, const std::string& shader,
                                    int order);
  // The white-only effect with its shader.
  PostProcessVolume* AddWhiteOnly();
  PostProcessVolume* AddGlitch();
  PostProcessVolume* AddLose();
  // All three effects, away at first.
  void AddEffects();
};

}  // namespace Game
