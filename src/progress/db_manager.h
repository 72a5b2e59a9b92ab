#pragma once
// Keeps the player's lasting progress in one record and writes it whole to "SaveFile.dat" in the persistent
// data directory. Saves replace the file atomically; a file that does not parse is kept aside as ".bad".
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace zed {

class DBManager : public Component {
 public:
  // The save record, in the order its members are stored.
  struct Data {
    int32_t bestScore = 0;
    int32_t totalScore = 0;
    int32_t selectedCharacterNumber = 0;
    bool listenSfx = false;
    bool listenBgm = false;
    int32_t totalPlayHour = 0;
    int32_t totalPlayMin = 0;
    int32_t gameOverCount = 0;
    bool reviewChecked = false;
  };

  static inline DBManager* instance = nullptr;
  Data data;  // the scene builder gives the starting values

  ~DBManager() override;
  void Awake() override;

  void CallLoad();
  void CallSave();
  void SaveCurrentData();
  std::string SavePath() const;
};

}  // namespace zed
