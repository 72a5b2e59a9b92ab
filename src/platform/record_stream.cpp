/*
 * Encodes a flat record as bytes and decodes such bytes strictly against a schema.
 * WriteRecordStream appends the parts through StreamWriter in the same order in which ReadRecord
 * takes them through StreamReader, so a change to one side needs the same change on the other. The
 * reader holds a single cursor that only moves forward. A mismatch throws StreamError from deep
 * inside the parse, and ReadRecordStream turns it into an error result with no record.
 */
#include "platform/record_stream.h"

#include <cstdio>
#include <limits>

namespace zed {
namespace {

constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kClassRecord = 0x05;
constexpr uint8_t kEndRecord = 0x0B;
constexpr uint8_t kLibraryRecord = 0x0C;
constexpr uint8_t kPrimitiveKind = 0x00;

constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kObjectId = 1;

class StreamWriter {
 public:
  void Byte(uint8_t b) { out_.push_back(b); }

  // Shifting the unsigned copy gives the same bytes on any host: 1 becomes 01 00 00 00 and -1
  // becomes FF FF FF FF.
  void Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }

  // The length goes out seven bits at a time, low group first. A length of 300 is 2 * 128 + 44, so
  // it becomes 0xAC (44 with the top bit set) and then 0x02; an empty string is the single byte 0.
  void String(std::string_view s) {
    size_t length = s.size();
    for (; length >= 0x80; length >>= 7) Byte(static_cast<uint8_t>((length & 0x7F) | 0x80));
    Byte(static_cast<uint8_t>(length));
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // Moves the buffer out, so call it once, after the last write.
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// Thrown by the reader and caught in ReadRecordStream; it never leaves this file.
struct StreamError {
  std::string reason;
};

// Names may hold any bytes; keep the reason printable.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    // The quote and backslash are escaped too, so the closing quote in a message is never in
    // doubt.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out + "\"";
}

std::string Hex(uint8_t b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02x", b);
  return hex;
}

const char* TypeName(FieldType type) { return type == FieldType::Bool ? "bool" : "int32"; }

class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> data) : data_(data) {}

  size_t offset() const { return pos_; }
  size_t remaining() const { return data_.size() - pos_; }

  // The offset is a parameter because callers note the position before they read; by the time a
  // value proves wrong, pos_ is already past it.
  [[noreturn]] void Fail(size_t at, const std::string& why) const {
    throw StreamError{"offset " + std::to_string(at) + ": " + why};
  }

  uint8_t Byte(const std::string& what) {
    Need(1, what);
    return data_[pos_++];
  }

  int32_t Int32(const std::string& what) {
    // Checked before the bytes are touched, so short data neither reads outside the span nor moves
    // the cursor.
    Need(4, what);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t{data_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(bits);  // modular conversion: the two's complement value
  }

  std::string String(const std::string& what) {
    const size_t start = pos_;
    // At most five 7-bit groups; accumulating in 64 bits cannot overflow, and the range check follows.
    uint64_t length = 0;
    for (int group = 0;; ++group) {
      // A sixth group fails before its byte is read. Five groups can still carry 35 bits, which is
      // why the length is range-checked after the loop.
      if (group == 5) Fail(start, what + " length prefix runs past five bytes");
      const uint8_t b = Byte(what + " length prefix");
      length |= uint64_t{b & 0x7Fu} << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      Fail(start, what + " length " + std::to_string(length) + " is out of range");
    }
    // The length is held against the bytes left before the string is built, so a huge prefix in a
    // short stream allocates nothing for it.
    Need(static_cast<size_t>(length), what + " (" + std::to_string(length) + " bytes)");
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return s;
  }

  void ExpectByte(uint8_t expected, const std::string& what) {
    const size_t at = pos_;
    const uint8_t b = Byte(what);
    if (b != expected) Fail(at, what + " is " + Hex(b) + ", expected " + Hex(expected));
  }

  void ExpectInt32(int32_t expected, const std::string& what) {
    const size_t at = pos_;
    const int32_t v = Int32(what);
    if (v != expected) {
      Fail(at, what + " is " + std::to_string(v) + ", expected " + std::to_string(expected));
    }
  }

  void ExpectString(std::string_view expected, const std::string& what) {
    const size_t at = pos_;
    const std::string s = String(what);
    if (s != expected) Fail(at, what + " is " + Quote(s) + ", expected " + Quote(expected));
  }

 private:
  void Need(size_t n, const std::string& what) const {
    // Compares with what is left instead of adding n to pos_, which could wrap. The subtraction in
    // remaining() cannot wrap either, since pos_ moves only after this check and so stays within
    // the data.
    if (n > remaining()) {
      Fail(pos_, "data ends in " + what + " (" + std::to_string(remaining()) + " of " + std::to_string(n) +
                     " bytes left)");
    }
  }

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

std::string MemberLabel(const FieldSchema& field) { return "member " + Quote(field.name); }

// Walks the stream once, front to back. The loops run over the schema and not over counts from the
// data, so the input cannot decide how many members are read.
Record ReadRecord(StreamReader& in, const RecordSchema& expected) {
  in.ExpectByte(kHeaderRecord, "header record type");
  in.ExpectInt32(kRootId, "root object id");
  in.ExpectInt32(kHeaderId, "header id");
  in.ExpectInt32(kMajorVersion, "major version");
  in.ExpectInt32(kMinorVersion, "minor version");

  in.ExpectByte(kLibraryRecord, "library record type");
  in.ExpectInt32(kLibraryId, "library id");
  // Read only to move the cursor past it; the name itself is dropped.
  in.String("library name");

  in.ExpectByte(kClassRecord, "class record type");
  in.ExpectInt32(kObjectId, "object id");
  in.ExpectString(expected.className, "class name");
  // Must match before the member loops, which assume that the stream holds exactly the schema's
  // members.
  in.ExpectInt32(static_cast<int32_t>(expected.fields.size()), "member count");
  // Member data is stored by column, not by member: for members a and b come both names, then both
  // kinds, then both types. Merging these loops would read the wrong bytes.
  for (const FieldSchema& field : expected.fields) in.ExpectString(field.name, "member name");
  for (const FieldSchema& field : expected.fields) in.ExpectByte(kPrimitiveKind, MemberLabel(field) + " kind");
  for (const FieldSchema& field : expected.fields) {
    const size_t at = in.offset();
    const uint8_t type = in.Byte(MemberLabel(field) + " type");
    if (type != static_cast<uint8_t>(field.type)) {
      in.Fail(at, MemberLabel(field) + " type is " + Hex(type) + ", expected " +
                      Hex(static_cast<uint8_t>(field.type)) + " (" + TypeName(field.type) + ")");
    }
  }
  in.ExpectInt32(kLibraryId, "class library id");

  // Names and types are copied from the schema, which the checks above have shown equal to the
  // stream's; only the values come from the data.
  Record record{expected.className, {}};
  for (const FieldSchema& field : expected.fields) {
    const std::string label = MemberLabel(field) + " value";
    int32_t value = 0;
    if (field.type == FieldType::Bool) {
      const size_t at = in.offset();
      const uint8_t b = in.Byte(label);
      // Stricter than "nonzero is true", so a shifted or damaged stream is more likely to be
      // noticed here than read as a plausible value.
      if (b > 1) in.Fail(at, label + " is " + Hex(b) + ", expected 0x00 or 0x01");
      value = b;
    } else {
      value = in.Int32(label);
    }
    record.fields.push_back({field.name, field.type, value});
  }

  in.ExpectByte(kEndRecord, "end record type");
  // Without this check a valid record followed by extra bytes would be accepted.
  if (in.remaining() != 0) in.Fail(in.offset(), std::to_string(in.remaining()) + " bytes after the end record");
  return record;
}

}  // namespace

RecordSchema SchemaOf(const Record& record) {
  RecordSchema schema{record.className, {}};
  // Keeps names, types and their order and drops the values, so a record that was written can be
  // read back with its own schema.
  for (const RecordField& field : record.fields) schema.fields.push_back({field.name, field.type});
  return schema;
}

std::vector<uint8_t> WriteRecordStream(const Record& record, std::string_view libraryName) {
  StreamWriter out;
  out.Byte(kHeaderRecord);
  out.Int32(kRootId);
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);

  out.Byte(kLibraryRecord);
  out.Int32(kLibraryId);
  out.String(libraryName);

  out.Byte(kClassRecord);
  out.Int32(kObjectId);
  out.String(record.className);
  // The count precedes the names, and three passes over the fields follow, in the column order
  // that ReadRecord expects.
  out.Int32(static_cast<int32_t>(record.fields.size()));
  for (const RecordField& field : record.fields) out.String(field.name);
  for (size_t i = 0; i < record.fields.size(); ++i) out.Byte(kPrimitiveKind);
  for (const RecordField& field : record.fields) out.Byte(static_cast<uint8_t>(field.type));
  out.Int32(kLibraryId);

  for (const RecordField& field : record.fields) {
    if (field.type == FieldType::Bool) {
      // Any nonzero value becomes 1, because the reader rejects bool bytes above 1. A bool field
      // holding 5 therefore reads back as 1.
      out.Byte(field.value != 0 ? 1 : 0);
    } else {
      out.Int32(field.value);
    }
  }
  out.Byte(kEndRecord);
  return out.Take();
}

ParseResult ReadRecordStream(std::span<const uint8_t> data, const RecordSchema& expected) {
  StreamReader in(data);
  try {
    // The record is built completely before it is returned, so a failure halfway never hands out a
    // partly filled one.
    return {ReadRecord(in, expected), {}};
  } catch (const StreamError& e) {
    return {std::nullopt, e.reason};
  }
}

}  // namespace zed
