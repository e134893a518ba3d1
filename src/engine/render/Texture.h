// An RGBA image kept in memory and, once a GL backend draws it, on the GPU too.
// Keeping the pixels lets the null backend, tests and the drawing board read and
// change them without a GL context; a change bumps the version so the GPU copy
// is refreshed before the next draw.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height, std::string name = "");
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Images are PNGs no wider or taller than this; the size in the header is
  // checked before decoding, so a file claiming a huge image costs no memory.
  static constexpr uint32_t MaxSide = 4096;

  // A PNG by resource path under assets/, or a file path; logs and gives none
  // when it cannot be read, is no PNG or is larger than MaxSide. Loading a
  // resource path again while its texture is alive gives that same texture, and
  // the scene that loads it keeps it alive until the next scene has been built.
  static std::shared_ptr<Texture> Load(const std::string& resourcePath);
  // What the current scene loaded, let go of by the cache: a scene load holds
  // it while the next scene is built, so what both use is not decoded again.
  static std::vector<std::shared_ptr<Texture>> TakeSceneTextures();
  static std::shared_ptr<Texture> LoadFile(const std::string& filePath);
  // A PNG held in memory (painted art kept in a save); none (logged) as above.
  static std::shared_ptr<Texture> FromPngBytes(const std::vector<uint8_t>& png, const std::string& name = "");
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name = "");
  // A shared 1x1 white texture: the default for untextured draws.
  static const std::shared_ptr<Texture>& White();
  // With no GPU to upload to, a loaded PNG is only checked and measured; its
  // pixels are decoded when something first reads them. App::Init sets this
  // for headless runs, where most pictures are never looked at.
  static void SetDecodeOnFirstUse(bool onFirstUse);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  // Smaller copies on the GPU for drawing below the picture's size (bilinear only).
  bool mipmaps = false;

  // Rows from the top, 4 bytes a pixel.
  const std::vector<uint8_t>& pixels() const {
    if (encoded_) DecodeNow();
    return pixels_;
  }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // A colour as the four bytes SetPixel writes, for pictures made a row at a time.
  static std::array<uint8_t, 4> Bytes(const Color& color);
  void SetPixels(std::vector<uint8_t> rgba);
  // Call after SetPixel changes so the GPU copy is refreshed.
  void Apply() { ++version_; }
  bool SavePng(const std::string& filePath) const;
  // The pixels as the bytes of a PNG file; empty when encoding fails.
  std::vector<uint8_t> EncodePng() const;

  // Backend bookkeeping.
  uint64_t version() const { return version_; }
  unsigned gpuId = 0;
  uint64_t gpuVersion = 0;
  unsigned gpuGeneration = 0;
  // Set by the GL backend once a render texture is drawn on the GPU: the GPU
  // copy is the picture and the pixels here are not uploaded over it.
  bool gpuHoldsPicture = false;

 private:
  friend struct TextureDecoding;
  // Decodes the PNG kept by a deferred load into the pixels (white where it fails, logged).
  void DecodeNow() const;

  std::string name_;
  int width_;
  int height_;
  mutable std::vector<uint8_t> pixels_;
  // The PNG of a load whose decoding waits for the first read (shared with the
  // other loads of the same file), and what to call it in a message.
  mutable std::shared_ptr<const std::vector<uint8_t>> encoded_;
  std::string encodedWhat_;
  uint64_t version_ = 1;
};

// A rectangle of a texture placed in the world: rect in texture pixels (origin at
// the texture's bottom left), pivot as a fraction of the rect, and how many
// texture pixels make one world unit.
struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0.0f};  // x, y, width, height
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                        float pixelsPerUnit);
  // The whole texture, centred.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  glm::vec2 WorldSize() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
  // u0, v0, u1, v1 in texture coordinates (v up).
  glm::vec4 UvRect() const;
};

}  // namespace engine
