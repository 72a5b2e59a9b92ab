#pragma once
// Loading and saving one save record file, shared by the game's and the tutorial's save files.
// A save replaces the file atomically; a file that cannot be read or parsed is kept aside with a ".bad" suffix
// and logged as an error, and the caller carries on with the values it has.
#include <filesystem>
#include <optional>

#include "platform/record_stream.h"

namespace zed {

enum class RecordFileState { Absent, Empty, Loaded, Unusable };

struct RecordFileLoad {
  RecordFileState state = RecordFileState::Absent;
  std::optional<Record> record;  // with Loaded
};

// Reads the record at `path`. An absent file is created empty (as the first launch leaves it).
RecordFileLoad LoadRecordFile(const std::filesystem::path& path, const RecordSchema& schema);
// Writes the record; a failure is logged and leaves the previous file intact. Returns whether it was written.
bool SaveRecordFile(const std::filesystem::path& path, const Record& record);

}  // namespace zed
