#pragma once
// The sound registry with the game's sound table. It lives from the first scene on and carries over.
namespace zed {

class AudioManager;

AudioManager* MakeSoundRegistry();

}  // namespace zed
