#pragma once
// Asset lookup and loading. Assets live under one root (found beside the binary, or set explicitly). Each
// picture is decoded once and kept for the app's life; the same path always gives the same Sprite.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sprite.h"

namespace zed {

// A missing or unreadable asset; the message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  static void SetAssetRoot(std::string root);
  static const std::string& assetRoot();
  // Finds the asset root: `<binary dir>/assets`, then `<binary dir>/../share/zedline`. Throws AssetError.
  static std::string FindAssetRoot();
  // Full path of an asset; throws AssetError when the file does not exist.
  static std::string AssetPath(std::string_view relative);
  // Loads (once) and returns the picture; throws AssetError when missing or undecodable.
  static const Sprite* LoadSprite(std::string_view relative);
  // Frees every decoded picture (the engine's teardown).
  static void UnloadAll();
};

}  // namespace zed
