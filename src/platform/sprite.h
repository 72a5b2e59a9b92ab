#pragma once
// A picture that the renderer draws: an image file (loaded once), its pixel size, and how many pixels make one
// world unit. The pivot is the picture's centre.
#include <string>

namespace zed {

struct Sprite {
  std::string path;            // relative to the asset root, e.g. "Sprite/Zombies/Zombie1_0.png"
  int width = 0, height = 0;   // pixels
  float pixelsPerUnit = 64.0f;
  void* surface = nullptr;     // the decoded image, owned by Resources
  float worldWidth() const { return width / pixelsPerUnit; }
  float worldHeight() const { return height / pixelsPerUnit; }
};

}  // namespace zed
