// Shaders by name. "Lit" and "Unlit" are built in; effects register their own
// fragment programs (blur, greyscale, glitch) as GLSL text so that game code
// never touches GL. Every fragment program is compiled behind one shared prelude:
//   in vec2 vUv;        // texture coordinates of the sampled region (screen uv in a full-screen pass)
//   in vec2 vLocalUv;   // 0..1 over the mesh
//   in vec3 vNormal, vWorldPos;  in vec4 vVertexColor;
//   uniform sampler2D _MainTex;  uniform vec4 _BaseColor, _EmissionColor, uTint;  uniform float _Time;
//   out vec4 fragColor;
//   vec3 SceneGrey(vec3 c);  // the frame's grey look (RenderPipeline's GreyLook); none when off
// Material parameters arrive as uniforms of the same names. A program that
// passes its colour through SceneGrey lets the pipeline draw a grey-look pass
// into the scene's draws instead of over a copy of the screen.
#pragma once
#include <functional>
#include <string>

namespace engine {

class Material;
class Texture;

class ShaderLibrary {
 public:
  // A shader with several passes (drawn one at a time by Graphics::Blit) keeps
  // pass 0 under its own name and every other pass under this name.
  static std::string PassName(const std::string& shader, int pass);
  static void RegisterPass(const std::string& shader, int pass, const std::string& fragmentSource);
  // The null backend's counterpart of one pass: writes the whole target from
  // the source (none: white) and the material's parameters, as the GLSL pass
  // would. Target pixels run from the top row; the shader's v runs up.
  using SoftwarePass = std::function<void(const Material& material, const Texture* source, Texture& target)>;
  static void RegisterSoftwarePass(const std::string& shader, int pass, SoftwarePass kernel);
  // None when the pass has no counterpart.
  static const SoftwarePass* FindSoftwarePass(const std::string& shader, int pass);
  // The plain copy Graphics::Blit uses without a material.
  static constexpr const char* BlitCopy = "Hidden/BlitCopy";

  // Replaces a shader of the same name (also a built-in).
  static void Register(const std::string& name, const std::string& fragmentSource);
  static bool Has(const std::string& name);
  // The fragment program's body; the Unlit one for an unknown name.
  static const std::string& FragmentSource(const std::string& name);
  static const std::string& VertexSource();
  static const std::string& FragmentPrelude();
  // Whether the program gives its colour the frame's grey look (calls SceneGrey).
  static bool AppliesSceneGrey(const std::string& name);
  // Bumped on each registration so backends recompile.
  static unsigned Version();
};

}  // namespace engine
