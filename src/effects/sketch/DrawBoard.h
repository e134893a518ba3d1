// The canvas on which the player paints card art: an image showing one of two
// render textures of width x height pixels. `cacheTex` always holds the
// finished picture and `currentTex` is what is shown; each stamp of the brush
// draws the cache into the shown texture with the brush pass and copies it
// back. Every drawing operation does nothing while the board is not ready.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine::ui {
class RawImage;
}

namespace SketchBoard {

class DrawBrush;

class DrawBoard : public engine::Behaviour {
 public:
  // The brush shader's name; "Unlit/BrushEffect" when empty.
  std::string brushShader;
  std::shared_ptr<engine::RenderTexture> cacheTex;
  std::shared_ptr<engine::RenderTexture> currentTex;
  std::shared_ptr<engine::Material> effectMat;
  // The image that shows `currentTex`; the one on this object when not set.
  engine::ui::RawImage* rawImage = nullptr;
  int width = 1200;
  int height = 800;

  bool IsReady() const { return effectMat && cacheTex && currentTex && rawImage; }

  void Awake() override { Initialize(); }
  void OnEnable() override {
    if (!IsReady()) Initialize();
  }
  // The image may already be gone with the object: only the textures are let go.
  void OnDestroy() override {
    cacheTex.reset();
    currentTex.reset();
    effectMat.reset();
  }

  // Makes the material and both textures afresh and shows a blank board.
  void Initialize();
  void Clear();
  // The finished picture as a new texture of width x height (the caller owns
  // it); none while the board is not ready.
  std::shared_ptr<engine::Texture> GetTexture2D() const;

  // Stamps along the way from the brush's last point to uv, half a brush size apart.
  void RenderBrushToBoard(const DrawBrush& brush, glm::vec2 uv);
  // One stamp of the brush at uv.
  void RenderToMatTex(const DrawBrush& pen, glm::vec2 uv);

 private:
  void Release();
  void ShowBlank();
};

}  // namespace SketchBoard
