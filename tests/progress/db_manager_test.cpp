// The save file: its exact bytes, the load order, the merge of a finished run, and files that cannot be used.
#include <fstream>

#include "platform/record_stream.h"
#include "platform/save_file.h"
#include "progress/progress_fixture.h"

namespace zed {
namespace {

// Checks the save format byte by byte, then how loading and saving behave around it. Most tests
// fill db->data, write it with SaveCurrentData, and then either inspect the bytes on disk or call
// CallLoad and look at gm and player. CallSave is the other way in: it merges the values held by
// gm into db->data before writing. Where db->data is cleared before a load, the values that arrive
// can only have come from the file.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces an existing file. Binary mode prevents newline translation, which would spoil the later
// byte-for-byte comparison.
void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads little-endian. The top byte is widened before the shift because 0x80 or more shifted left
// by 24 does not fit a signed int; a stored -2 comes back as 0xFFFFFFFE.
uint32_t Int32At(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

using DbTest = ProgressTest;

TEST_F(DbTest, WrittenFileHoldsExactlyTheRecordLayout) {
  db->data = {};
  db->data.bestScore = 321;
  db->data.totalScore = -2;
  db->data.selectedCharacterNumber = 7;
  db->data.listenSfx = true;
  db->data.totalPlayHour = 3;
  db->data.totalPlayMin = 59;
  db->data.gameOverCount = 1000;
  db->SaveCurrentData();
  std::vector<uint8_t> b = ReadAll(SavePath());
  const std::size_t L = kZedLibraryName.size();
  // S is where the class record starts: 17 header bytes, a record byte, a four-byte number and a
  // length byte make 23, then comes the library name. The record itself takes 194 bytes, hence the
  // size of 217 + L.
  const std::size_t S = 23 + L;
  ASSERT_EQ(b.size(), 217 + L);
  const std::vector<uint8_t> header{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), b.begin()));
  EXPECT_EQ(b[17], 0x0C);
  EXPECT_EQ(Int32At(b, 18), 2u);
  EXPECT_EQ(b[22], L);
  EXPECT_EQ(std::string(b.begin() + 23, b.begin() + 23 + L), kZedLibraryName);
  EXPECT_EQ(b[S], 0x05);
  EXPECT_EQ(Int32At(b, S + 1), 1u);
  EXPECT_EQ(b[S + 5], 14);
  EXPECT_EQ(std::string(b.begin() + S + 6, b.begin() + S + 20), "DBManager+Data");
  EXPECT_EQ(Int32At(b, S + 20), 9u);
  // Each name follows its own length byte, so 111 characters and 9 lengths move the position from
  // S + 24 to S + 144.
  std::size_t at = S + 24;
  for (std::string name : {"bestScore", "totalScore", "selectedCharacterNumber", "listenSfx", "listenBgm", "totalPlayHour",
                           "totalPlayMin", "gameOverCount", "reviewChecked"}) {
    ASSERT_EQ(b[at], name.size());
    EXPECT_EQ(std::string(b.begin() + at + 1, b.begin() + at + 1 + name.size()), name);
    at += 1 + name.size();
  }
  EXPECT_EQ(at, S + 144);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b[S + 144 + i], 0);
  // Same order as the names: 8 marks a field stored as a four-byte int, 1 a field stored as a
  // one-byte bool.
  const uint8_t types[] = {8, 8, 8, 1, 1, 8, 8, 8, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b[S + 153 + i], types[i]);
  EXPECT_EQ(Int32At(b, S + 162), 2u);
  EXPECT_EQ(Int32At(b, S + 166), 321u);
  EXPECT_EQ(Int32At(b, S + 170), 0xFFFFFFFEu);
  EXPECT_EQ(Int32At(b, S + 174), 7u);
  EXPECT_EQ(b[S + 178], 1);
  EXPECT_EQ(b[S + 179], 0);
  EXPECT_EQ(Int32At(b, S + 180), 3u);
  EXPECT_EQ(Int32At(b, S + 184), 59u);
  EXPECT_EQ(Int32At(b, S + 188), 1000u);
  EXPECT_EQ(b[S + 192], 0);
  EXPECT_EQ(b[S + 193], 0x0B);
}

TEST_F(DbTest, AllZeroRecordEndsInTwentySevenZerosAndTheEndByte) {
  db->data = {};
  db->SaveCurrentData();
  std::vector<uint8_t> b = ReadAll(SavePath());
  ASSERT_GE(b.size(), 28u);
  // Six ints of 4 bytes and three bools of 1 byte make the 27 zeros; the loop stops short of the
  // end byte.
  for (std::size_t i = b.size() - 28; i < b.size() - 1; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(b.back(), 0x0B);
}

TEST_F(DbTest, FirstLaunchCreatesAnEmptyFileAndTheNextLoadsNothing) {
  auto first = CollectLog([&] { db->CallLoad(); });
  EXPECT_EQ(first, (std::vector<std::string>{"Create"}));
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
  // A zero-length file counts as no save yet, not as a damaged one: no error is logged and gm
  // keeps its starting values.
  auto second = CollectLog([&] { db->CallLoad(); });
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(gm->listenSfx);
  EXPECT_TRUE(gm->listenBgm);
  EXPECT_EQ(gm->bestScore, 0);
}

TEST_F(DbTest, LoadCopiesAndLogsInOrder) {
  db->data = {40, 900, 7, false, true, 2, 35, 12, true};
  db->SaveCurrentData();
  db->data = {};
  auto lines = CollectLog([&] { db->CallLoad(); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Load BestScore : 40", "Load TotalScore : 900",
                                             "Load Selected Character Number : 7", "Load Total Hour : 2",
                                             "Load Total Min : 35", "Load Total GameOver Count : 12"}));
  EXPECT_EQ(player->characterNo, 7);
  EXPECT_FALSE(gm->listenSfx);
  EXPECT_TRUE(gm->listenBgm);
  EXPECT_EQ(gm->totalHour, 2);
  EXPECT_EQ(gm->totalMin, 35);
  EXPECT_EQ(gm->totalGameOverCount, 12);
  EXPECT_TRUE(gm->reviewChecked);
}

// CallSave adds the run's score to the stored total: 100 + 30 = 130, then 130 + 31 = 161. Calling
// it twice for one run would count that score twice. The game-over count is copied instead, so two
// saves still leave 4.
TEST_F(DbTest, SaveMergesTheRunAndLogsOnlyARealNewBest) {
  db->data.bestScore = 30;
  db->data.totalScore = 100;
  gm->bestScore = 30;  // equal: not a new best
  gm->score = 30;
  gm->totalScore = 5000;  // the running total in the game is not what is added
  gm->totalGameOverCount = 4;
  auto equal = CollectLog([&] { db->CallSave(); });
  EXPECT_EQ(equal, (std::vector<std::string>{"Save TotalScore : 130"}));
  gm->bestScore = 31;
  gm->score = 31;
  auto higher = CollectLog([&] { db->CallSave(); });
  EXPECT_EQ(higher, (std::vector<std::string>{"Save BestScore : 31", "Save TotalScore : 161"}));
  EXPECT_EQ(db->data.gameOverCount, 4);
  db->data = {};
  db->CallLoad();
  EXPECT_EQ(gm->totalScore, 161);
}

TEST_F(DbTest, UnusableFilesAreKeptAsideAndNothingIsLost) {
  db->data = {};
  db->SaveCurrentData();
  std::vector<uint8_t> good = ReadAll(SavePath());
  std::vector<uint8_t> wrongClass = good;
  wrongClass[23 + kZedLibraryName.size() + 6] = 'X';  // "XBManager+Data"
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
      {"garbage", std::vector<uint8_t>(300, 0x5A)},
      {"wrong class", wrongClass},
      {"trailing byte", trailing},
  };
  for (const auto& [what, bytes] : cases) {
    WriteAll(SavePath(), bytes);
    // The good record holds a best score of 0, so a surviving 77 shows that even the file with a
    // trailing byte, whose values are complete, is rejected before the copy.
    gm->bestScore = 77;
    auto lines = CollectLog([&] { db->CallLoad(); });
    ASSERT_EQ(lines.size(), 1u) << what;
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u) << what;
    EXPECT_EQ(gm->bestScore, 77) << what;  // nothing copied
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << what;
    EXPECT_EQ(ReadAll(QuarantinePathFor(SavePath())), bytes) << what;
  }
}

TEST_F(DbTest, FailedWriteIsLoggedAndLeavesTheOldFile) {
  db->data.bestScore = 5;
  db->SaveCurrentData();
  std::vector<uint8_t> before = ReadAll(SavePath());
  // A directory where the temporary file must go makes the write fail.
  std::filesystem::create_directory(TemporaryPathFor(SavePath()));
  // The entry inside makes the directory non-empty, so a plain remove or a rename over it cannot
  // clear the way for the temporary file.
  std::filesystem::create_directory(TemporaryPathFor(SavePath()) / "blocker");
  db->data.bestScore = 6;
  auto lines = CollectLog([&] { db->SaveCurrentData(); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error: cannot save", 0), 0u);
  EXPECT_EQ(ReadAll(SavePath()), before);
}

}  // namespace
}  // namespace zed
