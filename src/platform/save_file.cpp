/*
 * Reads and replaces whole files through POSIX calls, turning errno into a result text. Both
 * writers go through WriteNewFile, which syncs the data before it reports success, and then sync
 * the directory so that the name is durable too. WriteFileAtomically renames between those two
 * steps; renaming before the data is synced could leave a damaged target after a power cut. The
 * temporary's name is fixed for each target, so saves to one path must not overlap.
 */
#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zed {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.string() + ": " + std::system_category().message(err);
}

SaveResult Failure(const std::string& what, const std::filesystem::path& path, int err) {
  return {Reason(what, path, err)};
}

int OpenRetrying(const std::filesystem::path& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Closes on scope exit unless released; close errors that matter are checked where the file is written.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and returns 0 or the errno of the failed close.
  int Close() {
    const int rc = ::close(fd_);
    // Cleared even if close failed: the descriptor may be gone already, and a second close in the
    // destructor could hit one opened since.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write may take fewer bytes than asked: of 10000, a return of 4096 leaves 5904 for the next
    // round.
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return 0;
}

// Makes a rename or a new name in the directory holding `path` durable.
SaveResult SyncParentDirectory(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  // A bare name such as "slot.dat" has no parent part and lives in the working directory.
  if (dir.empty()) dir = ".";
  FileDescriptor fd(OpenRetrying(dir, O_RDONLY | O_DIRECTORY));
  if (!fd.valid()) return Failure("cannot open directory", dir, errno);
  if (::fsync(fd.get()) != 0) return Failure("cannot sync directory", dir, errno);
  return {};
}

// Writes, syncs and closes a new file; on failure removes it again.
SaveResult WriteNewFile(const std::filesystem::path& path, int extraFlags, std::span<const uint8_t> bytes) {
  FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | extraFlags, 0644));
  // Returns before the unlink below, so an existing file that made O_EXCL fail is not removed.
  if (!fd.valid()) return Failure("cannot create", path, errno);
  int err = WriteAll(fd.get(), bytes);
  std::string what = "cannot write";
  if (err == 0 && ::fsync(fd.get()) != 0) {
    err = errno;
    what = "cannot sync";
  }
  // Close runs here even after a failed write or sync, while the test keeps the first error as the
  // one reported.
  if (const int closeErr = fd.Close(); err == 0 && closeErr != 0) {
    err = closeErr;
    what = "cannot close";
  }
  if (err != 0) {
    ::unlink(path.c_str());
    return Failure(what, path, err);
  }
  return {};
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path tmp = path;
  // Appended to the whole name, so "slot.dat" becomes "slot.dat.tmp" in the same directory; rename
  // cannot cross filesystems.
  tmp += ".tmp";
  return tmp;
}

std::filesystem::path QuarantinePathFor(const std::filesystem::path& path) {
  std::filesystem::path bad = path;
  bad += ".bad";
  return bad;
}

SaveResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  const std::filesystem::path tmp = TemporaryPathFor(path);
  if (SaveResult written = WriteNewFile(tmp, O_TRUNC, bytes); !written.ok()) return written;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    // Saved first, as unlink may overwrite errno.
    const int err = errno;
    ::unlink(tmp.c_str());
    return Failure("cannot replace", path, err);
  }
  return SyncParentDirectory(path);
}

LoadResult LoadFile(const std::filesystem::path& path) {
  // Non-blocking so a FIFO in place of the file cannot stall the open; it is rejected below.
  FileDescriptor fd(OpenRetrying(path, O_RDONLY | O_NONBLOCK));
  if (!fd.valid()) {
    if (errno == ENOENT) return {LoadStatus::Absent, {}, {}};
    return {LoadStatus::ReadError, {}, Reason("cannot open", path, errno)};
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0) return {LoadStatus::ReadError, {}, Reason("cannot stat", path, errno)};
  if (!S_ISREG(info.st_mode)) return {LoadStatus::ReadError, {}, "not a regular file: " + path.string()};

  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  // Reads until 0 bytes come back, without relying on a size: a 5000-byte file typically takes
  // reads of 4096, 904 and 0.
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {LoadStatus::ReadError, {}, Reason("cannot read", path, errno)};
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  if (bytes.empty()) return {LoadStatus::Empty, {}, {}};
  return {LoadStatus::Bytes, std::move(bytes), {}};
}

SaveResult QuarantineBadFile(const std::filesystem::path& path) {
  const std::filesystem::path bad = QuarantinePathFor(path);
  if (::rename(path.c_str(), bad.c_str()) != 0) return Failure("cannot move aside", path, errno);
  // Both names are in the same directory, so one sync covers the move.
  return SyncParentDirectory(path);
}

SaveResult CreateEmptyFile(const std::filesystem::path& path) {
  if (SaveResult created = WriteNewFile(path, O_EXCL, {}); !created.ok()) return created;
  return SyncParentDirectory(path);
}

}  // namespace zed
