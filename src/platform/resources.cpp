/*
 * Finds the asset folder, resolves names against it and keeps decoded pictures in process-wide
 * tables. LoadSprite looks in the current root's table and, on a miss, goes through AssetPath and
 * DecodePicture before storing the result. An error in either step throws before anything is
 * stored, so a later call tries again. The shared state has no lock, so calls must not overlap
 * across threads.
 */
#include "platform/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/texture_cache.h"

namespace zed {
namespace {

namespace fs = std::filesystem;

// Together with std::equal_to<>, the is_transparent tag lets find take a string_view without
// building a std::string.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Pictures of one asset root, by their path relative to it. Sprites are never moved once made.
using SpriteTable = std::unordered_map<std::string, std::unique_ptr<Sprite>, PathHash, std::equal_to<>>;

struct ResourceState {
  std::string root;
  // One table per root, so a test that points the root elsewhere never gets another root's picture under the
  // same name, while pointers handed out earlier stay valid.
  std::map<std::string, SpriteTable, std::less<>> tables;
  // Cached table for `root`, null until first needed. Adding other roots leaves it valid, because
  // std::map does not move its entries.
  SpriteTable* current = nullptr;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

SpriteTable& CurrentTable() {
  ResourceState& s = State();
  if (!s.current) s.current = &s.tables[s.root];
  return *s.current;
}

// The error_code overload makes an unreadable path count as no directory instead of throwing.
bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Decodes into 32-bit ARGB, the format the renderers' textures use, so making a texture is a plain copy.
SDL_Surface* DecodePicture(const std::string& file) {
  SDL_Surface* decoded = IMG_Load(file.c_str());
  if (!decoded) throw AssetError("cannot decode picture " + file + ": " + IMG_GetError());
  if (decoded->format->format == SDL_PIXELFORMAT_ARGB8888) return decoded;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The original is freed before the result is tested, so it is released on the failure path too.
  SDL_FreeSurface(decoded);
  if (!converted) throw AssetError("cannot convert picture " + file + ": " + SDL_GetError());
  return converted;
}

}  // namespace

void Resources::SetAssetRoot(std::string root) {
  ResourceState& s = State();
  s.root = std::move(root);
  // Forgets only the cached pointer; the old root's table stays, and returning to that root finds
  // its sprites again.
  s.current = nullptr;
}

const std::string& Resources::assetRoot() { return State().root; }

std::string Resources::FindAssetRoot() {
  char* base = SDL_GetBasePath();
  if (!base) throw AssetError(std::string("cannot find the program's directory: ") + SDL_GetError());
  const fs::path dir(base);
  SDL_free(base);
  const fs::path candidates[] = {dir / "assets", dir / ".." / "share" / "zedline"};
  for (const fs::path& c : candidates)
    if (IsDirectory(c)) return c.lexically_normal().string();
  throw AssetError("no asset folder: looked for " + candidates[0].lexically_normal().string() + " and " +
                   candidates[1].lexically_normal().string());
}

std::string Resources::AssetPath(std::string_view relative) {
  const std::string& root = State().root;
  fs::path path(relative);
  // Absolute paths are used as given, and with an empty root a relative path is resolved from the
  // working directory.
  if (!root.empty() && path.is_relative()) path = fs::path(root) / path;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw AssetError("missing asset: " + path.string());
  return path.string();
}

const Sprite* Resources::LoadSprite(std::string_view relative) {
  SpriteTable& table = CurrentTable();
  // The key is the text as passed, so "a.png" and "./a.png" are decoded separately.
  if (auto it = table.find(relative); it != table.end()) return it->second.get();
  const std::string file = AssetPath(relative);
  SDL_Surface* surface = DecodePicture(file);
  auto sprite = std::make_unique<Sprite>();
  sprite->path = std::string(relative);
  sprite->width = surface->w;
  sprite->height = surface->h;
  sprite->surface = surface;
  const Sprite* raw = sprite.get();
  table.emplace(sprite->path, std::move(sprite));
  return raw;
}

// Every Sprite pointer handed out before this call dangles afterwards. The root is kept, so a
// later LoadSprite decodes afresh.
void Resources::UnloadAll() {
  ResourceState& s = State();
  for (auto& [root, table] : s.tables)
    for (auto& [path, sprite] : table) SDL_FreeSurface(static_cast<SDL_Surface*>(sprite->surface));
  s.tables.clear();
  s.current = nullptr;
  TextureCache::SpritesUnloaded();
}

}  // namespace zed
