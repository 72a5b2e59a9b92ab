// Saving replaces a file whole or not at all; loading tells absent, empty, unreadable and readable apart; a
// save file that does not parse is moved aside.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/record_stream.h"
#include "platform/save_file.h"

namespace zed {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Exercises the save file functions on real files in a temporary directory made for each test.
// Tests arrange a file state, call a write, load, quarantine or create function, then compare the
// returned status or error text and the bytes left on disk. The write tests also look at the path
// from TemporaryPathFor, and the damaged-save test passes loaded bytes to the record stream
// reader. Two tables call Reset before each row, so their rows start from an empty directory.
const Record kTutorial{"TutorialDBManager+Data", {{"viewTutorial", FieldType::Bool, 1}}};

class SaveFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path save;

  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
    // finished name is read back from the same one.
    std::string pattern = (fs::temp_directory_path() / "zed_save_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    save = dir / "SaveFile.dat";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Empties the directory between the cases of a table.
  void Reset() {
    fs::remove_all(dir);
    fs::create_directory(dir);
  }

  // Returns nothing because ASSERT_TRUE needs a void function; table rows that also need a path
  // use the comma operator after it.
  static void Put(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
  }
  static Bytes Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(SaveFileTest, WriteCreatesThenReplacesWholeFile) {
  const Bytes first(300, 0xAA);
  const Bytes second = {1, 2, 3};
  Put(TemporaryPathFor(save), Bytes(1000, 0xEE));  // left over by a save that was cut off

  // The leftover is longer than the new contents, so any of its 0xEE bytes kept past byte 300
  // would show in the comparison.
  ASSERT_TRUE(WriteFileAtomically(save, first).ok());
  EXPECT_EQ(Contents(save), first);
  const SaveResult replaced = WriteFileAtomically(save, second);
  ASSERT_TRUE(replaced.ok()) << replaced.error;
  EXPECT_EQ(Contents(save), second);
  EXPECT_FALSE(fs::exists(TemporaryPathFor(save)));

  ASSERT_TRUE(WriteFileAtomically(save, {}).ok());
  EXPECT_EQ(LoadFile(save).status, LoadStatus::Empty);
}

TEST_F(SaveFileTest, FailedWriteLeavesOldFileAndNoTemporary) {
  struct Case {
    const char* label;
    std::function<fs::path()> target;  // arranges the failure; returns the path to save to
  };
  const Bytes old = {9, 8, 7, 6};
  const Case cases[] = {
      {"parent directory missing", [&] { return dir / "missing" / "SaveFile.dat"; }},
      {"parent is a regular file",
       [&] {
         Put(dir / "file", old);
         return dir / "file" / "SaveFile.dat";
       }},
      {"target is a directory",
       [&] {
         fs::create_directory(save);
         return save;
       }},
      {"temporary cannot be created",
       [&] {
         Put(save, old);
         fs::create_directory(TemporaryPathFor(save));
         return save;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    const fs::path target = c.target();
    // True only for the last row, where a good save exists and a directory blocks the temporary
    // path.
    const bool hadFile = fs::is_regular_file(target);

    const SaveResult result = WriteFileAtomically(target, Bytes(50, 0x11));
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(dir.string()), std::string::npos) << result.error;
    if (hadFile) {
      EXPECT_EQ(Contents(target), old);
    }
    // Asks for a regular file rather than mere existence, because in the last row the test itself
    // puts a directory at that path.
    EXPECT_FALSE(fs::is_regular_file(TemporaryPathFor(target)));
  }
}

// A full disk, played by a file size limit: the write itself fails part way.
TEST_F(SaveFileTest, WriteThatRunsOutOfSpaceLeavesOldFile) {
  const Bytes old = {9, 8, 7, 6};
  Put(save, old);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, to 1000 bytes against a save of 5000; the hard limit stays, so
  // the process may raise it again afterwards.
  small.rlim_cur = 1000;
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // so the write returns EFBIG instead
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const SaveResult result = WriteFileAtomically(save, Bytes(5000, 0x22));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are put back before the checks, so that test output written to a file is not
  // cut short.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
  EXPECT_EQ(Contents(save), old);
  EXPECT_FALSE(fs::exists(TemporaryPathFor(save)));
}

TEST_F(SaveFileTest, LoadTellsFileStatesApart) {
  struct Case {
    const char* label;
    std::function<fs::path()> arrange;
    LoadStatus status;
    Bytes bytes;
  };
  const Bytes stream = WriteRecordStream(kTutorial);
  // Each lambda builds its state and then returns the path, mostly through the comma operator.
  // Only a missing name counts as absent: a path whose parent is a regular file is a read error,
  // as are a directory and a fifo. Opening a fifo for reading normally blocks until a writer
  // appears, so a load that waited would hang here.
  const Case cases[] = {
      {"absent", [&] { return save; }, LoadStatus::Absent, {}},
      {"empty", [&] { return Put(save, {}), save; }, LoadStatus::Empty, {}},
      {"one byte", [&] { return Put(save, {0}), save; }, LoadStatus::Bytes, {0}},
      {"a save", [&] { return Put(save, stream), save; }, LoadStatus::Bytes, stream},
      {"larger than one read", [&] { return Put(save, Bytes(10000, 7)), save; }, LoadStatus::Bytes, Bytes(10000, 7)},
      {"directory", [&] { return fs::create_directory(save), save; }, LoadStatus::ReadError, {}},
      {"parent is a file", [&] { return Put(dir / "file", {1}), dir / "file" / "SaveFile.dat"; },
       LoadStatus::ReadError, {}},
      {"fifo", [&] { return ::mkfifo(save.c_str(), 0600), save; }, LoadStatus::ReadError, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    const LoadResult loaded = LoadFile(c.arrange());
    EXPECT_EQ(loaded.status, c.status);
    EXPECT_EQ(loaded.bytes, c.bytes);
    EXPECT_EQ(loaded.error.empty(), c.status != LoadStatus::ReadError) << loaded.error;
  }
}

TEST_F(SaveFileTest, LoadReportsFileWithoutReadPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file regardless of its mode";
  Put(save, {1, 2, 3});
  // TearDown can still delete the file, since removal depends on the directory's permissions and
  // not on the file's.
  fs::permissions(save, fs::perms::none);
  const LoadResult loaded = LoadFile(save);
  EXPECT_EQ(loaded.status, LoadStatus::ReadError);
  EXPECT_NE(loaded.error.find("Permission denied"), std::string::npos) << loaded.error;
}

// What the game does with each damaged save: load its bytes, fail to parse them, move them aside.
TEST_F(SaveFileTest, UnparsableSaveIsLoadedRefusedAndQuarantined) {
  const Bytes good = WriteRecordStream(kTutorial);
  // Same fields under another class name: the stream is well formed, and only the check against
  // the tutorial schema can refuse it.
  Record otherClass = kTutorial;
  otherClass.className = "DBManager+Data";
  Bytes trailing = good;
  trailing.push_back(0);
  const std::pair<const char*, Bytes> cases[] = {
      {"truncated", Bytes(good.begin(), good.end() - 1)},
      {"garbage", Bytes(200, 0x5A)},
      {"wrong class", WriteRecordStream(otherClass)},
      {"trailing bytes", trailing},
  };
  Put(QuarantinePathFor(save), {0xBB});  // an older bad file gets replaced
  // No Reset is needed between rows: each move leaves the save path absent, and each new bad file
  // replaces the one quarantined before it.
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    Put(save, bytes);
    const LoadResult loaded = LoadFile(save);
    ASSERT_EQ(loaded.status, LoadStatus::Bytes);
    EXPECT_FALSE(ReadRecordStream(loaded.bytes, SchemaOf(kTutorial)).ok());

    const SaveResult moved = QuarantineBadFile(save);
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(LoadFile(save).status, LoadStatus::Absent);
    EXPECT_EQ(Contents(QuarantinePathFor(save)), bytes);
  }
}

TEST_F(SaveFileTest, QuarantineOfMissingFileFails) {
  const SaveResult moved = QuarantineBadFile(save);
  EXPECT_FALSE(moved.ok());
  EXPECT_NE(moved.error.find("No such file"), std::string::npos) << moved.error;
}

TEST_F(SaveFileTest, CreateEmptyFileNeverOverwrites) {
  ASSERT_TRUE(CreateEmptyFile(save).ok());
  EXPECT_EQ(LoadFile(save).status, LoadStatus::Empty);

  Put(save, {4, 5, 6});
  // Creation has to fail on an existing file instead of truncating it, so the three bytes survive.
  const SaveResult again = CreateEmptyFile(save);
  EXPECT_FALSE(again.ok());
  EXPECT_NE(again.error.find("File exists"), std::string::npos) << again.error;
  EXPECT_EQ(Contents(save), (Bytes{4, 5, 6}));

  EXPECT_FALSE(CreateEmptyFile(dir / "missing" / "SaveFile.dat").ok());
}

}  // namespace
}  // namespace zed
