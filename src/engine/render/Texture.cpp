#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/KeptFiles.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/PngHeader.h"

namespace engine {

namespace {
bool decodeOnFirstUse = false;
}  // namespace

void Texture::SetDecodeOnFirstUse(bool onFirstUse) { decodeOnFirstUse = onFirstUse; }

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255) {}

Texture::~Texture() {
  if (gpuId && gpuGeneration == GpuGeneration()) ReleaseGpuTexture(gpuId);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
  if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    texture->SetPixels(std::move(rgba));  // says what is wrong and keeps the plain picture
    return texture;
  }
  // Made at one pixel and given the pixels: a large picture is not filled only to be written over.
  auto texture = std::make_shared<Texture>(1, 1, std::move(name));
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->Apply();
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, "White");
  return white;
}

namespace {

// Loaded pictures by asset root and resource path: `alive` finds one that
// something still holds, `scene` holds what the current scene asked for.
struct LoadedTextures {
  std::map<std::string, std::weak_ptr<Texture>> alive;
  std::map<std::string, std::shared_ptr<Texture>> scene;
};

LoadedTextures& Loaded() {
  static LoadedTextures loaded;
  return loaded;
}

// A scene load lets go of the scene's pictures itself (SceneManager), once the
// next scene has taken its own; a fresh start drops them all.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Loaded() = LoadedTextures{}; });

std::shared_ptr<Texture> LoadAssetPng(const std::filesystem::path& file);

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& resourcePath) {
  // Many cards show the same frame and art: one copy in memory and on the GPU,
  // decoded once while the scenes that show it follow each other.
  auto& loaded = Loaded();
  const std::string key = Paths::AssetRoot().string() + '\n' + resourcePath;
  if (auto it = loaded.alive.find(key); it != loaded.alive.end())
    if (auto texture = it->second.lock()) {
      loaded.scene.try_emplace(key, texture);
      return texture;
    }
  auto file = Resources::Find(resourcePath);
  if (!file) {
    Resources::ReportMissing(resourcePath);
    return nullptr;
  }
  auto texture = LoadAssetPng(*file);
  if (!texture) return nullptr;
  loaded.alive[key] = texture;
  loaded.scene[key] = texture;
  return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::TakeSceneTextures() {
  auto& loaded = Loaded();
  std::vector<std::shared_ptr<Texture>> held;
  held.reserve(loaded.scene.size());
  for (auto& [key, texture] : loaded.scene) held.push_back(std::move(texture));
  loaded.scene.clear();
  std::erase_if(loaded.alive, [](const auto& entry) { return entry.second.expired(); });
  return held;
}

namespace {

// Takes the surface; gives an RGBA texture of it, or none (logged with `what`).
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& what, const std::string& name) {
  if (!loaded) {
    Log::Error("[Texture] Cannot read " + what + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("[Texture] Cannot convert " + what + ": " + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  auto texture = Texture::FromPixels(rgba->w, rgba->h, std::move(pixels), name);
  SDL_FreeSurface(rgba);
  return texture;
}

// The PNG's header when it shows a size within the bound; none (logged) otherwise.
std::optional<PngHeader> CheckedHeader(const std::vector<uint8_t>& png, const std::string& what) {
  auto header = PngHeader::Read(png);
  if (!header) {
    Log::Error("[Texture] Cannot read " + what + ": " +
               (PngHeader::HasSignature(png) ? "broken PNG header" : "not a PNG image"));
    return std::nullopt;
  }
  if (header->width > Texture::MaxSide || header->height > Texture::MaxSide || png.size() > INT32_MAX) {
    Log::Error("[Texture] Cannot read " + what + ": " + std::to_string(header->width) + "x" +
               std::to_string(header->height) + " pixels is larger than " + std::to_string(Texture::MaxSide) + "x" +
               std::to_string(Texture::MaxSide));
    return std::nullopt;
  }
  return header;
}

std::shared_ptr<Texture> DecodeChecked(const std::vector<uint8_t>& png, const std::string& what,
                                       const std::string& name) {
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (!stream) return nullptr;
  return FromSurface(IMG_Load_RW(stream, 1), what, name);
}

}  // namespace

// Builds textures whose decoding waits for the first read of their pixels.
struct TextureDecoding {
  static std::shared_ptr<Texture> Deferred(std::shared_ptr<const std::vector<uint8_t>> png, const PngHeader& header,
                                           std::string what, const std::string& name) {
    auto texture = std::make_shared<Texture>(0, 0, name);
    texture->width_ = static_cast<int>(std::max<uint32_t>(header.width, 1));
    texture->height_ = static_cast<int>(std::max<uint32_t>(header.height, 1));
    texture->pixels_.clear();
    texture->encoded_ = std::move(png);
    texture->encodedWhat_ = std::move(what);
    return texture;
  }
};

namespace {

// Decodes the PNG once its header shows a size within the bound (or only
// checks it, when decoding waits for the first use).
std::shared_ptr<Texture> DecodePng(std::shared_ptr<const std::vector<uint8_t>> png, const std::string& what,
                                   const std::string& name) {
  auto header = CheckedHeader(*png, what);
  if (!header) return nullptr;
  if (decodeOnFirstUse) return TextureDecoding::Deferred(std::move(png), *header, what, name);
  return DecodeChecked(*png, what, name);
}

std::shared_ptr<const std::vector<uint8_t>> ReadPng(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadFile(file, bytes)) return nullptr;
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

// A PNG file's texture: the name is the file's without its extension. Pictures
// from files (card art, frames, the desk) are drawn at many sizes, mostly
// smaller than their own.
std::shared_ptr<Texture> FromPngFile(std::shared_ptr<const std::vector<uint8_t>> png, const std::string& filePath) {
  if (!png) {
    Log::Error("[Texture] Cannot read " + filePath);
    return nullptr;
  }
  std::string name = filePath.substr(filePath.find_last_of("/\\") + 1);
  name = name.substr(0, name.find_last_of('.'));
  auto texture = DecodePng(std::move(png), filePath, name);
  if (texture) texture->mipmaps = true;
  return texture;
}

// An asset's texture, from the bytes of its file's last load when the file is unchanged since.
std::shared_ptr<Texture> LoadAssetPng(const std::filesystem::path& file) {
  static KeptFiles<std::vector<uint8_t>> kept;
  return FromPngFile(kept.Get(file, ReadPng), file.string());
}

}  // namespace

void Texture::DecodeNow() const {
  const std::shared_ptr<const std::vector<uint8_t>> png = std::move(encoded_);
  encoded_.reset();
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
  auto decoded = DecodeChecked(*png, encodedWhat_, name_);
  if (decoded && decoded->width_ == width_ && decoded->height_ == height_) pixels_ = std::move(decoded->pixels_);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& filePath) {
  return FromPngFile(ReadPng(filePath), filePath);
}

std::shared_ptr<Texture> Texture::FromPngBytes(const std::vector<uint8_t>& png, const std::string& name) {
  if (png.empty()) return nullptr;
  return DecodePng(std::make_shared<const std::vector<uint8_t>>(png), "image " + name, name);
}

Color Texture::GetPixel(int x, int y) const {
  if (encoded_) DecodeNow();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (encoded_) DecodeNow();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::array<uint8_t, 4> bytes = Bytes(color);
  std::copy(bytes.begin(), bytes.end(), &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]);
}

std::array<uint8_t, 4> Texture::Bytes(const Color& color) {
  std::array<uint8_t, 4> bytes{};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
  return bytes;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
    Log::Error("[Texture] " + name_ + ": pixel data does not match the size");
    return;
  }
  encoded_.reset();
  pixels_ = std::move(rgba);
  Apply();
}

bool Texture::SavePng(const std::string& filePath) const {
  if (encoded_) DecodeNow();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, filePath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

std::vector<uint8_t> Texture::EncodePng() const {
  std::vector<uint8_t> bytes;
  if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<std::size_t>(width_) * height_ * 4) return bytes;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return bytes;
  // Room for the worst case, pixels stored uncompressed with their row filters and blocks.
  const std::size_t raw = pixels_.size() + static_cast<std::size_t>(height_);
  std::vector<uint8_t> buffer(raw + raw / 64 + 4096);
  SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (stream && IMG_SavePNG_RW(surface, stream, 0) == 0) {
    const Sint64 size = SDL_RWtell(stream);
    if (size > 0) bytes.assign(buffer.begin(), buffer.begin() + size);
  }
  if (stream) SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return bytes;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture ? texture->name() : "";
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  glm::vec4 rect(0.0f);
  if (texture) rect = glm::vec4(0, 0, texture->width(), texture->height());
  return Create(std::move(texture), rect, glm::vec2(0.5f), pixelsPerUnit);
}

glm::vec4 Sprite::UvRect() const {
  if (!texture) return glm::vec4(0, 0, 1, 1);
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return glm::vec4(rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h);
}

}  // namespace engine
