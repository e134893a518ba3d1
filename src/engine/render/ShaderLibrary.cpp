/*
 * Keeps fragment shader sources by name, next to one vertex shader and a prelude, and optional C++
 * counterparts for single passes. The built-in fragment sources lack a version line and the common
 * uniforms, so the prelude has to come before them. Further passes sit in the same maps under a
 * derived name. Registering a source raises the version, by which a holder of compiled programs
 * can tell that they are out of date.
 */
#include "engine/render/ShaderLibrary.h"

#include <map>

namespace engine {
namespace {

// With uNormalIsColor at 1 the normal attribute carries a colour, so the normal is fixed at -z.
// uUvRect holds two corners, not a corner and a size: with (0.5, 0, 1, 1) an aUv.x of 0.5 gives
// 0.75. vLocalUv keeps the quad's own 0..1.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
uniform int uNormalIsColor;
out vec2 vUv;
out vec2 vLocalUv;
out vec3 vNormal;
out vec3 vWorldPos;
out vec4 vVertexColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalIsColor == 1 ? vec3(0.0, 0.0, -1.0) : normalize(uNormalMatrix * aNormal);
  vVertexColor = uNormalIsColor == 1 ? vec4(aNormal, 1.0) : vec4(1.0);
  vLocalUv = aUv;
  vUv = mix(uUvRect.xy, uUvRect.zw, aUv);
  gl_Position = uProjection * uView * world;
}
)";

// SceneGrey has to use the same weights and formula as FoldGreyLook, or the background would get
// another grey than the objects on it.
const char* kPrelude = R"(#version 330 core
in vec2 vUv;
in vec2 vLocalUv;
in vec3 vNormal;
in vec3 vWorldPos;
in vec4 vVertexColor;
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform vec4 uTint;
uniform float _Time;
uniform vec2 uSceneGrey;  // the frame's grey look: amount, lift towards white
out vec4 fragColor;
vec3 SceneGrey(vec3 c) {
  if (uSceneGrey.x <= 0.0) return c;
  // As a full-screen pass would see it: the colour as stored, within 0 and 1.
  c = clamp(c, 0.0, 1.0);
  float grey = mix(dot(c, vec3(0.299, 0.587, 0.114)), 1.0, uSceneGrey.y);
  return mix(c, vec3(grey), uSceneGrey.x);
}
)";

// _FillValue cuts the quad from the top (a heart filling up); _MainColor tints lines;
// _Grayscale (0 when left out) turns the result towards its luminance.
const char* kUnlit = R"(
uniform float _FillValue;
uniform vec4 _MainColor;
uniform float _Grayscale;
void main() {
  if (vLocalUv.y > _FillValue) discard;
  vec4 c = texture(_MainTex, vUv) * _BaseColor * _MainColor * uTint * vVertexColor;
  if (c.a <= 0.003) discard;
  c.rgb += _EmissionColor.rgb * c.a;
  c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), clamp(_Grayscale, 0.0, 1.0));
  c.rgb = SceneGrey(c.rgb);
  fragColor = c;
}
)";

// A point light fades linearly to nothing at its range: at distance 5 with range 10 it gives half.
// The 0.0001 floors prevent division by zero. The arrays hold 4 lights, so uLightCount must not
// exceed that.
const char* kLit = R"(
uniform vec4 uAmbient;
uniform vec3 uCameraPos;
uniform int uLightCount;
uniform vec4 uLightPos[4];    // w: 0 directional, 1 point
uniform vec4 uLightDir[4];
uniform vec4 uLightColor[4];  // rgb: colour x intensity, w: range
void main() {
  vec4 base = texture(_MainTex, vUv) * _BaseColor * uTint;
  vec3 n = normalize(vNormal);
  // Both faces are drawn; light the side the viewer sees.
  if (dot(n, uCameraPos - vWorldPos) < 0.0) n = -n;
  vec3 light = uAmbient.rgb;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l;
    float attenuation = 1.0;
    if (uLightPos[i].w < 0.5) {
      l = -normalize(uLightDir[i].xyz);
    } else {
      vec3 d = uLightPos[i].xyz - vWorldPos;
      float dist = length(d);
      l = d / max(dist, 0.0001);
      attenuation = clamp(1.0 - dist / max(uLightColor[i].w, 0.0001), 0.0, 1.0);
    }
    light += uLightColor[i].rgb * max(dot(n, l), 0.0) * attenuation;
  }
  fragColor = vec4(SceneGrey(base.rgb * light + _EmissionColor.rgb), base.a);
}
)";

// Colour and alpha as they are, for copies between render targets.
const char* kBlitCopy = R"(
void main() { fragColor = texture(_MainTex, vUv); }
)";

struct Library {
  std::map<std::string, std::string> sources{{"Unlit", kUnlit}, {"Lit", kLit}, {ShaderLibrary::BlitCopy, kBlitCopy}};
  std::map<std::string, ShaderLibrary::SoftwarePass> software;
  unsigned version = 1;
  std::map<std::string, bool> appliesSceneGrey;
};

Library& Lib() {
  static Library library;
  return library;
}

}  // namespace

void ShaderLibrary::Register(const std::string& name, const std::string& fragmentSource) {
  Lib().sources[name] = fragmentSource;
  // Cleared whole, not just for this name: unknown names are answered from "Unlit", so replacing
  // that source changes their answers too.
  Lib().appliesSceneGrey.clear();
  ++Lib().version;
}

std::string ShaderLibrary::PassName(const std::string& shader, int pass) {
  // Pass 0 keeps the shader's plain name; pass 2 of "Ink" is "Ink#pass2".
  return pass == 0 ? shader : shader + "#pass" + std::to_string(pass);
}

void ShaderLibrary::RegisterPass(const std::string& shader, int pass, const std::string& fragmentSource) {
  Register(PassName(shader, pass), fragmentSource);
}

void ShaderLibrary::RegisterSoftwarePass(const std::string& shader, int pass, SoftwarePass kernel) {
  // The version stays as it is, since no shader source changes.
  Lib().software[PassName(shader, pass)] = std::move(kernel);
}

const ShaderLibrary::SoftwarePass* ShaderLibrary::FindSoftwarePass(const std::string& shader, int pass) {
  auto it = Lib().software.find(PassName(shader, pass));
  // An entry with an empty function counts as missing, so the caller falls back as if none were
  // registered.
  return it == Lib().software.end() || !it->second ? nullptr : &it->second;
}

bool ShaderLibrary::Has(const std::string& name) { return Lib().sources.count(name) > 0; }

bool ShaderLibrary::AppliesSceneGrey(const std::string& name) {
  // Asked for every draw of a frame with a grey-look pass: read each source once.
  auto& known = Lib().appliesSceneGrey;
  if (auto it = known.find(name); it != known.end()) return it->second;
  // Decided by searching the text, so the fragment source itself must call the function; the
  // prelude's definition is not looked at.
  return known[name] = FragmentSource(name).find("SceneGrey(") != std::string::npos;
}

// An unregistered name gets the "Unlit" source instead of an error. The reference aims into the
// map, so registering that name again changes the string behind it.
const std::string& ShaderLibrary::FragmentSource(const std::string& name) {
  auto it = Lib().sources.find(name);
  return it == Lib().sources.end() ? Lib().sources.at("Unlit") : it->second;
}

const std::string& ShaderLibrary::VertexSource() {
  static const std::string source = kVertex;
  return source;
}

const std::string& ShaderLibrary::FragmentPrelude() {
  static const std::string source = kPrelude;
  return source;
}

unsigned ShaderLibrary::Version() { return Lib().version; }

}  // namespace engine
