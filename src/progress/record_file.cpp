/*
 * Turns file and parse outcomes into four states for the caller, and hands over a record just when
 * the bytes match the schema. Failures are logged here rather than thrown by this code.
 */
#include "progress/record_file.h"

#include "platform/log.h"
#include "platform/save_file.h"

namespace zed {

RecordFileLoad LoadRecordFile(const std::filesystem::path& path, const RecordSchema& schema) {
  RecordFileLoad result;
  LoadResult file = LoadFile(path);
  switch (file.status) {
    case LoadStatus::Absent: {
      SaveResult created = CreateEmptyFile(path);
      // The state is Absent whether or not the empty file could be made.
      if (!created.ok()) Log::Error("cannot create " + path.string() + ": " + created.error);
      result.state = RecordFileState::Absent;
      return result;
    }
    case LoadStatus::Empty:
      result.state = RecordFileState::Empty;
      return result;
    // A file that cannot be read stays where it is; moving aside is kept for bytes that were read
    // but did not parse.
    case LoadStatus::ReadError:
      Log::Error("cannot read " + path.string() + ": " + file.error + "; keeping the starting values");
      result.state = RecordFileState::Unusable;
      return result;
    case LoadStatus::Bytes:
      break;
  }
  ParseResult parsed = ReadRecordStream(file.bytes, schema);
  if (!parsed.ok()) {
    // Moved before logging because the message reports the outcome, and so that the next save does
    // not overwrite the damaged file.
    SaveResult moved = QuarantineBadFile(path);
    Log::Error(path.string() + " is damaged (" + parsed.error + "); " +
               (moved.ok() ? "kept aside as " + QuarantinePathFor(path).string() : "could not move it aside: " + moved.error) +
               "; keeping the starting values");
    result.state = RecordFileState::Unusable;
    return result;
  }
  result.state = RecordFileState::Loaded;
  result.record = std::move(parsed.record);
  return result;
}

bool SaveRecordFile(const std::filesystem::path& path, const Record& record) {
  std::vector<uint8_t> bytes = WriteRecordStream(record);
  SaveResult saved = WriteFileAtomically(path, bytes);
  if (!saved.ok()) {
    Log::Error("cannot save " + path.string() + ": " + saved.error);
    return false;
  }
  return true;
}

}  // namespace zed
