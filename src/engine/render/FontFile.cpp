#include "engine/render/FontFile.h"

#include <cstdint>
#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::FontFile {
namespace {

struct Bytes {
  std::unique_ptr<void, decltype(&SDL_free)> data{nullptr, &SDL_free};
  size_t size = 0;
};

// By path; never emptied (see the header). A file that could not be read is
// not kept, so it is tried again.
std::map<std::string, Bytes>& Files() {
  static std::map<std::string, Bytes> files;
  return files;
}

const Bytes* BytesOf(const std::string& path) {
  auto& files = Files();
  if (auto it = files.find(path); it != files.end()) return &it->second;
  Bytes bytes;
  bytes.data.reset(SDL_LoadFile(path.c_str(), &bytes.size));
  if (!bytes.data || bytes.size == 0 || bytes.size > static_cast<size_t>(INT32_MAX)) {
    SDL_SetError("Cannot read the font file %s", path.c_str());
    return nullptr;
  }
  return &files.emplace(path, std::move(bytes)).first->second;
}

}  // namespace

bool Load(const std::string& path) { return !path.empty() && BytesOf(path); }

TTF_Font* Open(const std::string& path, int pixelSize) {
  if (path.empty()) return nullptr;
  const Bytes* bytes = BytesOf(path);
  if (!bytes) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data.get(), static_cast<int>(bytes->size));
  // The stream is closed with the font (or here, when it is no font).
  return stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
}

}  // namespace engine::FontFile
