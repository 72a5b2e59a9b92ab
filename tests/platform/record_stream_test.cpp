// The record stream's byte layout, the library names it must accept, and the damaged streams it must refuse
// without ever reading outside its input.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/record_stream.h"

namespace zed {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kL = kZedLibraryName.size();
// The 23 bytes are the 17-byte header, the library record's type byte, its 4-byte id and one
// length byte, so with the 62-byte default name the class record starts at offset 85. A name of
// 128 bytes or more needs a second length byte, which would put the offsets built on kS off by
// one.
constexpr size_t kS = 23 + kL;  // where the class record starts with a one-byte library name prefix

// BusyMainRecord fills this by position, so the member order matters: swapping two members of the
// same type still compiles and puts values under the wrong names.
struct MainValues {
  int32_t bestScore = 0, totalScore = 0, selectedCharacterNumber = 0;
  bool listenSfx = false, listenBgm = false;
  int32_t totalPlayHour = 0, totalPlayMin = 0, gameOverCount = 0;
  bool reviewChecked = false;
};

// The order of this list is the order of the names, types and values in the stream. Six int32 of
// four bytes and three bools of one make 27 value bytes, a sum the fixed offsets in the tests
// depend on.
Record MainRecord(const MainValues& v) {
  using enum FieldType;
  return {"DBManager+Data",
          {{"bestScore", Int32, v.bestScore},
           {"totalScore", Int32, v.totalScore},
           {"selectedCharacterNumber", Int32, v.selectedCharacterNumber},
           {"listenSfx", Bool, v.listenSfx},
           {"listenBgm", Bool, v.listenBgm},
           {"totalPlayHour", Int32, v.totalPlayHour},
           {"totalPlayMin", Int32, v.totalPlayMin},
           {"gameOverCount", Int32, v.gameOverCount},
           {"reviewChecked", Bool, v.reviewChecked}}};
}

Record TutorialRecord(bool viewTutorial) {
  return {"TutorialDBManager+Data", {{"viewTutorial", FieldType::Bool, viewTutorial}}};
}

// Every value distinct and nonzero, with both int32 extremes and a negative one.
Record BusyMainRecord() {
  // The four different bytes of 0x12345678 expose a wrong byte order, which a small number such as
  // 3 could show less clearly.
  return MainRecord({0x12345678, -2, 3, true, false, INT32_MIN, 59, INT32_MAX, true});
}

void Append(Bytes& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }
void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
// Writes the length as a single byte, which agrees with the stream's variable-length prefix up to
// 127 bytes. Longer names need the continuation form that AcceptsAnyLibraryName covers.
void AppendName(Bytes& out, std::string_view name) {
  out.push_back(static_cast<uint8_t>(name.size()));
  Append(out, name);
}

void ExpectSameBytes(const Bytes& actual, const Bytes& expected) {
  // Checking the sizes first keeps the loop inside both vectors. A failed ASSERT here leaves just
  // this helper; the calling test carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    // The subtraction is done in signed long so that a mismatch before the class record prints as
    // a negative distance: offset 22 shows as S+-63 instead of a huge unsigned number.
    EXPECT_EQ(actual[i], expected[i]) << "offset " << i << " (S+" << static_cast<long>(i) - long{kS} << ")";
  }
}

TEST(RecordStreamLayout, MainRecordMatchesByteForByte) {
  const Bytes bytes = WriteRecordStream(BusyMainRecord());

  Bytes expected;
  Append(expected, {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});  // header
  Append(expected, {0x0C, 2, 0, 0, 0, 62});                                              // library
  Append(expected, "Zedline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // Ties the hand-written bytes to kS, so a wrong constant is caught here and not as a puzzling
  // mismatch further on.
  ASSERT_EQ(expected.size(), kS);
  Append(expected, {0x05, 1, 0, 0, 0});  // class record, object id
  AppendName(expected, "DBManager+Data");
  Append(expected, {9, 0, 0, 0});
  for (const char* name : {"bestScore", "totalScore", "selectedCharacterNumber", "listenSfx", "listenBgm",
                           "totalPlayHour", "totalPlayMin", "gameOverCount", "reviewChecked"}) {
    AppendName(expected, name);
  }
  Append(expected, {0, 0, 0, 0, 0, 0, 0, 0, 0});  // kinds: primitive
  Append(expected, {8, 8, 8, 1, 1, 8, 8, 8, 1});  // types: int32 or bool
  Append(expected, {2, 0, 0, 0});                 // class library id
  ASSERT_EQ(expected.size(), kS + 166);
  // Integers are little-endian two's complement: -2 becomes FE FF FF FF, INT32_MIN 00 00 00 80 and
  // INT32_MAX FF FF FF 7F. Bools take one byte, as in the lone 1 and 0 after the third number.
  Append(expected, {0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 1, 0, 0x00, 0x00, 0x00, 0x80,
                    59, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1});
  Append(expected, {0x0B});

  EXPECT_EQ(bytes.size(), 217 + kL);
  ExpectSameBytes(bytes, expected);
}

TEST(RecordStreamLayout, ValuesAndEndSitWhereTheSaveFilesExpectThem) {
  const Bytes zeros = WriteRecordStream(MainRecord({}));
  ASSERT_EQ(zeros.size(), 217 + kL);
  // The last 28 bytes are the 27 value bytes, all zero for a default record, and the end record's
  // type byte.
  ExpectSameBytes(Bytes(zeros.end() - 28, zeros.end()), [] {
    Bytes tail(27, 0);
    tail.push_back(0x0B);
    return tail;
  }());

  // Values begin at kS + 166 and three int32 come first, so listenSfx sits at 166 + 12 = 178. With
  // one bool set, mixing it up with its neighbour listenBgm would show.
  const Bytes sfxOnly = WriteRecordStream(MainRecord({.listenSfx = true}));
  EXPECT_EQ(sfxOnly[kS + 178], 0x01);
  EXPECT_EQ(sfxOnly[kS + 179], 0x00);

  for (bool view : {false, true}) {
    const Bytes tutorial = WriteRecordStream(TutorialRecord(view));
    ASSERT_EQ(tutorial.size(), 76 + kL);
    EXPECT_EQ(tutorial[kS], 0x05);
    EXPECT_EQ(tutorial[kS + 51], view ? 1 : 0);
    EXPECT_EQ(tutorial[kS + 52], 0x0B);
  }
}

TEST(RecordStreamLayout, NonzeroBoolIsWrittenAsOne) {
  Record record = TutorialRecord(true);
  // The field can hold any int32 even when its type is Bool. The writer has to reduce it to 1,
  // because the reader refuses a bool byte above 1 and the record could not be read back.
  record.fields[0].value = 7;
  EXPECT_EQ(WriteRecordStream(record)[kS + 51], 0x01);
}

TEST(RecordStreamRoundTrip, ReadsBackWhatWasWritten) {
  for (const Record& record : {BusyMainRecord(), MainRecord({}), TutorialRecord(true), TutorialRecord(false)}) {
    const ParseResult parsed = ReadRecordStream(WriteRecordStream(record), SchemaOf(record));
    ASSERT_TRUE(parsed.ok()) << record.className << ": " << parsed.error;
    EXPECT_EQ(*parsed.record, record);
    EXPECT_TRUE(parsed.error.empty());
  }
}

TEST(RecordStreamRoundTrip, AcceptsAnyLibraryName) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  // The prefix holds seven bits per byte, lowest first, with the top bit set while more follow.
  // For 300 = 2 * 128 + 44 that gives 44 + 0x80 = 0xAC, then 0x02. Lengths 127 and 128 sit on
  // either side of the step from one byte to two.
  const Case cases[] = {
      {0, {0x00}}, {1, {0x01}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {20000, {0xA0, 0x9C, 0x01}},
  };
  const Record record = BusyMainRecord();
  for (const Case& c : cases) {
    std::string name;
    while (name.size() < c.length) name += "é, Ünïcode=ß ";  // multi-byte UTF-8 too
    // The cut may fall inside a multi-byte character, as it does at length 1, where half of the
    // first letter remains. The reader must therefore take the name as plain bytes and not insist
    // on valid UTF-8.
    name.resize(c.length);
    const Bytes bytes = WriteRecordStream(record, name);
    // The sum is header, library record type and id, length prefix, name, and the 194 bytes from
    // the class record to the end, which do not depend on the library name.
    ASSERT_EQ(bytes.size(), 17 + 5 + c.prefix.size() + c.length + 194) << c.length;
    EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 22 + c.prefix.size()), c.prefix) << c.length;
    EXPECT_EQ(bytes[22 + c.prefix.size() + c.length], 0x05) << c.length;

    const ParseResult parsed = ReadRecordStream(bytes, SchemaOf(record));
    ASSERT_TRUE(parsed.ok()) << c.length << ": " << parsed.error;
    EXPECT_EQ(*parsed.record, record);
  }
}

using Mutation = std::function<void(Bytes&)>;

// The captures are by value, so a mutation can outlive the call that built it. at() throws on an
// offset outside the stream, which turns a mistyped offset into a test failure.
Mutation Set(size_t offset, uint8_t value) {
  return [=](Bytes& b) { b.at(offset) = value; };
}
// Replaces `count` bytes at `offset` with `with`. A count of 0 makes it a pure insertion, as the
// trailing byte case uses.
Mutation Splice(size_t offset, size_t count, Bytes with) {
  return [=](Bytes& b) {
    b.erase(b.begin() + offset, b.begin() + offset + count);
    b.insert(b.begin() + offset, with.begin(), with.end());
  };
}
Mutation Truncate(size_t length) {
  return [=](Bytes& b) { b.resize(length); };
}

TEST(RecordStreamRejects, DamagedMainRecord) {
  struct Case {
    const char* label;
    Mutation mutate;
    const char* reason;
  };
  // Offsets follow the layout test: member names from kS + 24, kinds from 144, types from 153,
  // values from 166. The length prefixes probe the int32 limit: FF FF FF FF 07 is exactly
  // INT32_MAX, a legal length that outruns the data, while a fifth byte of 0F gives 2^32 - 1. A
  // fifth byte of 10 stands for 2^32, which 32-bit arithmetic would wrap to 0, so it must be
  // refused before that happens.
  const Case cases[] = {
      {"header record type", Set(0, 0x01), "offset 0: header record type"},
      {"root id", Set(1, 2), "root object id"},
      {"header id", Set(5, 0xFE), "header id"},
      {"major version", Set(9, 2), "major version"},
      {"minor version", Set(13, 1), "minor version"},
      {"library record type", Set(17, 0x0D), "offset 17: library record type"},
      {"library id", Set(18, 3), "library id"},
      {"class record type", Set(kS, 0x04), "class record type"},
      {"object id", Set(kS + 1, 2), "object id"},
      {"class name", Set(kS + 19, 'b'), "class name is \"DBManager+Datb\""},
      {"member count low", Set(kS + 20, 8), "member count is 8, expected 9"},
      {"member count negative", Set(kS + 23, 0x80), "member count"},
      {"member name", Set(kS + 25, 'B'), "\"BestScore\", expected \"bestScore\""},
      {"member kind", Set(kS + 144, 1), "member \"bestScore\" kind"},
      {"member type", Set(kS + 153, 1), "member \"bestScore\" type is 0x01, expected 0x08 (int32)"},
      {"bool typed as int", Set(kS + 156, 8), "member \"listenSfx\" type"},
      {"class library id", Set(kS + 162, 3), "class library id"},
      {"bool value 2", Set(kS + 178, 2), "member \"listenSfx\" value is 0x02"},
      {"bool value 0xFF", Set(kS + 193 - 1, 0xFF), "member \"reviewChecked\" value"},
      {"end record type", Set(kS + 193, 0x0C), "end record type"},
      {"trailing byte", Splice(kS + 194, 0, {0x0B}), "1 bytes after the end record"},
      {"empty", Truncate(0), "data ends in header record type"},
      {"cut in values", Truncate(kS + 170), "data ends in member \"totalScore\" value"},
      {"cut before end record", Truncate(kS + 193), "data ends in end record type"},
      {"prefix past five bytes", Splice(22, 1, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), "past five bytes"},
      {"prefix above int32", Splice(22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "out of range"},
      {"prefix high bits in fifth byte", Splice(22, 1, {0x80, 0x80, 0x80, 0x80, 0x10}), "out of range"},
      {"name runs past the end", Splice(22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "data ends in library name"},
      {"prefix cut short", Truncate(23), "data ends in library name"},
      {"prefix cut mid-varint", [](Bytes& b) { b.resize(22), b.push_back(0x80); }, "data ends in library name length prefix"},
      {"class name past the end", Splice(kS + 5, 1, {0xFF, 0x7F}), "data ends in class name"},
  };
  const Bytes valid = WriteRecordStream(BusyMainRecord());
  const RecordSchema schema = SchemaOf(BusyMainRecord());
  for (const Case& c : cases) {
    Bytes bytes = valid;
    c.mutate(bytes);
    const ParseResult parsed = ReadRecordStream(bytes, schema);
    EXPECT_FALSE(parsed.ok()) << c.label;
    // Matching the reason shows that the intended check refused the stream; without it, a case
    // could pass because some other check tripped first.
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.label << ": " << parsed.error;
  }
}

TEST(RecordStreamRejects, SchemaThatDoesNotMatch) {
  const Bytes main = WriteRecordStream(MainRecord({}));
  RecordSchema renamed = SchemaOf(MainRecord({}));
  // The new name is a leading part of the stored "reviewChecked", so a comparison limited to the
  // shorter length would wrongly accept it.
  renamed.fields[8].name = "reviewCheck";
  RecordSchema retyped = SchemaOf(MainRecord({}));
  retyped.fields[2].type = FieldType::Bool;
  RecordSchema shorter = SchemaOf(MainRecord({}));
  shorter.fields.pop_back();

  struct Case {
    const char* label;
    Bytes bytes;
    RecordSchema schema;
    const char* reason;
  };
  const Case cases[] = {
      {"tutorial read as main", WriteRecordStream(TutorialRecord(true)), SchemaOf(MainRecord({})), "class name"},
      {"main read as tutorial", main, SchemaOf(TutorialRecord(true)), "class name"},
      {"member renamed", main, renamed, "expected \"reviewCheck\""},
      {"member retyped", main, retyped, "\"selectedCharacterNumber\" type is 0x08, expected 0x01 (bool)"},
      {"member missing", main, shorter, "member count is 9, expected 8"},
  };
  for (const Case& c : cases) {
    const ParseResult parsed = ReadRecordStream(c.bytes, c.schema);
    EXPECT_FALSE(parsed.ok()) << c.label;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.label << ": " << parsed.error;
  }
}

// Runs each check on an exact-size heap copy so the address sanitizer sees any read past the end.
ParseResult ReadCopy(const Bytes& bytes, const RecordSchema& schema) {
  // A vector shortened by resize keeps its old allocation, so reading too far could land in memory
  // it still owns. The fresh copy has no such leftover.
  const Bytes copy(bytes);
  return ReadRecordStream(copy, schema);
}

// Members initialize in the order they are declared, and each initializer uses those above it:
// schema and valid need record, and valuesStart needs valid and, through ValueBytes, record.
// Reordering them would read uninitialized members.
class RecordStreamMutation : public ::testing::TestWithParam<Record> {
 protected:
  Record record = GetParam();
  RecordSchema schema = SchemaOf(record);
  Bytes valid = WriteRecordStream(record);
  // Counts back from the end, past the one-byte end record and the values. For the main record
  // that is 279 - 1 - 27 = 251, which equals kS + 166.
  size_t valuesStart = valid.size() - 1 - ValueBytes();

  static size_t Width(const RecordField& f) { return f.type == FieldType::Bool ? 1 : 4; }

  size_t ValueBytes() const {
    size_t n = 0;
    for (const RecordField& f : record.fields) n += Width(f);
    return n;
  }
  // Where the named member's value starts in `valid`.
  size_t ValueOffset(const std::string& name) const {
    // An unknown name runs through the whole list and yields the offset of the end record, not an
    // error.
    size_t at = valuesStart;
    for (const RecordField& f : record.fields) {
      if (f.name == name) break;
      at += Width(f);
    }
    return at;
  }
  // The member of `r` whose value covers `offset`.
  RecordField& FieldAt(Record& r, size_t offset) const {
    // `r` must have the same fields in the same order as `record`, since the offsets come from
    // `record`. The first field that ends after `offset` is the one covering it, provided `offset`
    // is not before valuesStart.
    for (RecordField& f : r.fields) {
      if (offset < ValueOffset(f.name) + Width(f)) return f;
    }
    return r.fields.back();
  }
};

TEST_P(RecordStreamMutation, EveryTruncationFails) {
  for (size_t length = 0; length < valid.size(); ++length) {
    const ParseResult parsed = ReadCopy(Bytes(valid.begin(), valid.begin() + length), schema);
    EXPECT_FALSE(parsed.ok()) << length;
    EXPECT_NE(parsed.error.find("data ends"), std::string::npos) << length << ": " << parsed.error;
  }
}

// A flipped bit in the library name text is harmless, one in a value changes exactly that value (or, in a
// bool, breaks it unless it is the low bit), and one anywhere else must be refused.
TEST_P(RecordStreamMutation, EveryBitFlipIsRefusedOrChangesOnlyItsValue) {
  for (size_t offset = 0; offset < valid.size(); ++offset) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes bytes = valid;
      bytes[offset] ^= static_cast<uint8_t>(1u << bit);
      const ParseResult parsed = ReadCopy(bytes, schema);
      const std::string where = "offset " + std::to_string(offset) + " bit " + std::to_string(bit);

      // Offset 22, the length prefix, is left out on purpose: changing it moves the point where
      // the class record is looked for, so it belongs to the refused group.
      if (offset >= 23 && offset < kS) {
        ASSERT_TRUE(parsed.ok()) << where << ": " << parsed.error;
        EXPECT_EQ(*parsed.record, record) << where;
      } else if (offset >= valuesStart && offset < valid.size() - 1) {
        Record changed = record;
        RecordField& hit = FieldAt(changed, offset);
        if (hit.type == FieldType::Bool && bit != 0) {
          EXPECT_FALSE(parsed.ok()) << where;
          continue;
        }
        // The lowest byte comes first, so the byte's distance from the start of the value gives
        // the shift. Bit 2 of the second byte of 0x12345678 is bit 10 of the number, and flipping
        // it gives 0x12345278. The XOR works on uint32_t so that reaching bit 31 involves no
        // signed shift.
        const size_t shift = 8 * (offset - ValueOffset(hit.name)) + bit;
        hit.value = static_cast<int32_t>(static_cast<uint32_t>(hit.value) ^ (1u << shift));
        ASSERT_TRUE(parsed.ok()) << where << ": " << parsed.error;
        EXPECT_EQ(*parsed.record, changed) << where;
      } else {
        EXPECT_FALSE(parsed.ok()) << where;
      }
    }
  }
}

// Random damage away from the values: several bytes overwritten, bytes inserted or removed, or a cut.
// Whatever the reader makes of it, it must either refuse it or read back the original values.
TEST_P(RecordStreamMutation, RandomDamageOutsideTheValuesNeverYieldsOtherValues) {
  // The fixed seed makes a failing round repeat on the next run with the same standard library.
  std::mt19937 rng(20240611);
  // `n` must be at least 1, because n - 1 would wrap around at 0. The loop's check for an empty
  // stream guarantees that for the call on bytes.size().
  auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = valid;
    size_t values = valuesStart;  // follows the values as bytes before them come and go
    const int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      size_t at;
      // Draws again until the position lies outside the values. This ends because at most four
      // edits cannot strip away all the bytes in front of them; after a cut before the values,
      // each remaining position qualifies.
      do {
        at = below(bytes.size());
      } while (at >= values && at < values + ValueBytes());
      switch (below(4)) {
        case 0: bytes[at] = static_cast<uint8_t>(below(256)); break;
        case 1:
          bytes.insert(bytes.begin() + at, static_cast<uint8_t>(below(256)));
          if (at <= values) ++values;
          break;
        case 2:
          bytes.erase(bytes.begin() + at);
          if (at < values) --values;
          break;
        default: bytes.resize(at); break;
      }
    }
    const ParseResult parsed = ReadCopy(bytes, schema);
    if (parsed.ok()) {
      // Acceptance is legitimate when, for example, the damage hit the library name's text or
      // wrote back the byte that was already there.
      EXPECT_EQ(*parsed.record, record) << "round " << round;
    } else {
      EXPECT_FALSE(parsed.error.empty()) << "round " << round;
    }
  }
}

// The names are chosen by index, so a third record would also be called "Tutorial", and GoogleTest
// rejects duplicate names. Extend the lambda together with the list.
INSTANTIATE_TEST_SUITE_P(SaveRecords, RecordStreamMutation,
                         ::testing::Values(BusyMainRecord(), TutorialRecord(true)),
                         [](const auto& info) { return info.index == 0 ? "Main" : "Tutorial"; });

}  // namespace
}  // namespace zed
