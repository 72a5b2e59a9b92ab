/*
 * Moves lasting progress between the save file, the data record and the live game objects.
 * CallLoad reads the file into data and copies it on to GameManager and Player; CallSave folds a
 * run's results from GameManager into data and writes it. SaveCurrentData writes data as it
 * stands, for callers that have already changed it themselves.
 */
#include "progress/db_manager.h"

#include <string>

#include "combat/player.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progress/record_file.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {
namespace {

constexpr const char* kSaveFileName = "SaveFile.dat";

// The field order is the contract with FromRecord, which reads by position. A field added, removed
// or moved here must change there too.
Record ToRecord(const DBManager::Data& d) {
  using T = FieldType;
  return {"DBManager+Data",
          {{"bestScore", T::Int32, d.bestScore},
           {"totalScore", T::Int32, d.totalScore},
           {"selectedCharacterNumber", T::Int32, d.selectedCharacterNumber},
           {"listenSfx", T::Bool, d.listenSfx},
           {"listenBgm", T::Bool, d.listenBgm},
           {"totalPlayHour", T::Int32, d.totalPlayHour},
           {"totalPlayMin", T::Int32, d.totalPlayMin},
           {"gameOverCount", T::Int32, d.gameOverCount},
           {"reviewChecked", T::Bool, d.reviewChecked}}};
}

DBManager::Data FromRecord(const Record& r) {
  // Booleans come back as numbers, so any nonzero value reads as true.
  const auto& f = r.fields;  // the schema fixed the order and types
  DBManager::Data d;
  d.bestScore = f[0].value;
  d.totalScore = f[1].value;
  d.selectedCharacterNumber = f[2].value;
  d.listenSfx = f[3].value != 0;
  d.listenBgm = f[4].value != 0;
  d.totalPlayHour = f[5].value;
  d.totalPlayMin = f[6].value;
  d.gameOverCount = f[7].value;
  d.reviewChecked = f[8].value != 0;
  return d;
}

}  // namespace

DBManager::~DBManager() {
  if (instance == this) instance = nullptr;
}

void DBManager::Awake() { KeepSingleInstance(instance, this); }

std::string DBManager::SavePath() const { return Application::persistentDataPath() + "/" + kSaveFileName; }

void DBManager::CallLoad() {
  // The schema is derived from the current record, so saving and loading share one field list. The
  // values in data do not matter for this.
  RecordFileLoad loaded = LoadRecordFile(SavePath(), SchemaOf(ToRecord(data)));
  if (loaded.state == RecordFileState::Absent) Log::Debug("Create");
  // In the other states data and the live objects keep their starting values.
  if (loaded.state != RecordFileState::Loaded) return;
  data = FromRecord(*loaded.record);
  // GameManager and Player must both exist before a load that succeeds.
  GameManager* gm = GameManager::instance;
  gm->bestScore = data.bestScore;
  Log::Debug("Load BestScore : " + std::to_string(data.bestScore));
  gm->totalScore = data.totalScore;
  Log::Debug("Load TotalScore : " + std::to_string(data.totalScore));
  Player::instance->characterNo = data.selectedCharacterNumber;
  Log::Debug("Load Selected Character Number : " + std::to_string(data.selectedCharacterNumber));
  gm->listenSfx = data.listenSfx;
  gm->listenBgm = data.listenBgm;
  gm->totalHour = data.totalPlayHour;
  Log::Debug("Load Total Hour : " + std::to_string(data.totalPlayHour));
  gm->totalMin = data.totalPlayMin;
  Log::Debug("Load Total Min : " + std::to_string(data.totalPlayMin));
  gm->totalGameOverCount = data.gameOverCount;
  Log::Debug("Load Total GameOver Count : " + std::to_string(data.gameOverCount));
  gm->reviewChecked = data.reviewChecked;
}

void DBManager::CallSave() {
  GameManager* gm = GameManager::instance;
  // The stored best score can rise but never fall here.
  if (data.bestScore < gm->bestScore) {
    data.bestScore = gm->bestScore;
    Log::Debug("Save BestScore : " + std::to_string(data.bestScore));
  }
  // Adds the run's score to the stored total, so 1200 and a run of 85 give 1285. Call this once
  // per run, since a second call would add the same score again.
  data.totalScore += gm->score;
  Log::Debug("Save TotalScore : " + std::to_string(data.totalScore));
  data.gameOverCount = gm->totalGameOverCount;
  SaveCurrentData();
}

// A failed write is logged by SaveRecordFile and its result is dropped, so callers do not learn of
// it.
void DBManager::SaveCurrentData() { SaveRecordFile(SavePath(), ToRecord(data)); }

}  // namespace zed
