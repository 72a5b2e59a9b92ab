/*
 * Carries one flag between the tutorial manager and a one-field record file: loading pushes it
 * into the manager, saving pulls it out first.
 */
#include "tutorial/tutorial_db_manager.h"

#include "platform/application.h"
#include "progress/record_file.h"
#include "tutorial/tutorial_manager.h"

namespace zed {
namespace {

Record ToRecord(const TutorialDBManager::Data& d) {
  return {"TutorialDBManager+Data", {{"viewTutorial", FieldType::Bool, d.viewTutorial}}};
}

}  // namespace

std::string TutorialDBManager::SavePath() const { return Application::persistentDataPath() + "/SaveFileTuto.dat"; }

void TutorialDBManager::CallLoad() {
  RecordFileLoad loaded = LoadRecordFile(SavePath(), SchemaOf(ToRecord(data)));
  // Without a loaded record the manager keeps its own flag, which starts as true, so the tutorial
  // is shown.
  if (loaded.state != RecordFileState::Loaded) return;
  data.viewTutorial = loaded.record->fields[0].value != 0;
  if (tutoManager) tutoManager->SetViewTutorialFlag(data.viewTutorial);
}

void TutorialDBManager::CallSave() {
  if (tutoManager) data.viewTutorial = tutoManager->GetViewTutorialFlag();
  SaveRecordFile(SavePath(), ToRecord(data));
}

}  // namespace zed
