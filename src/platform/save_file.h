#pragma once
// Whole-file saves that survive a crash or power cut mid-write: the new bytes go to a temporary beside the
// target and replace it by rename, so the target always holds either the old bytes or the new ones. None of
// these functions throws; each failure comes back with the system's reason.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zed {

// The outcome of a call that changes files.
struct SaveResult {
  std::string error;  // empty on success, else what failed and the errno text

  bool ok() const { return error.empty(); }
};

enum class LoadStatus {
  Bytes,      // the file was read whole into `bytes`
  Absent,     // no file at the path
  Empty,      // the file exists and holds 0 bytes
  ReadError,  // it could not be read: a directory, no permission, a parent that is not a directory...
};

struct LoadResult {
  LoadStatus status = LoadStatus::Absent;
  std::vector<uint8_t> bytes;  // only with Bytes
  std::string error;           // only with ReadError
};

// The temporary a save writes first; a leftover one from an interrupted save is overwritten by the next.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
// Where QuarantineBadFile moves a file.
std::filesystem::path QuarantinePathFor(const std::filesystem::path& path);

// Writes `bytes` to the temporary, syncs it, renames it over `path` and syncs the directory. On a failure
// before the rename the temporary is removed and the old file is untouched. A failure to sync the directory
// after the rename is still reported, although the new bytes are then already in place.
SaveResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

LoadResult LoadFile(const std::filesystem::path& path);

// Renames a file that did not parse to QuarantinePathFor(path), replacing an older one there, so the next save
// starts fresh while the bad bytes are kept for inspection.
SaveResult QuarantineBadFile(const std::filesystem::path& path);

// Creates an empty file at `path` (first launch, before anything is saved). Fails if anything already exists
// there, so it can never wipe a save.
SaveResult CreateEmptyFile(const std::filesystem::path& path);

}  // namespace zed
