#pragma once
// The binary record stream both save files use: one flat record (a named class whose members are each a bool
// or a 32-bit int) wrapped in a fixed four-record envelope:
//   header   0x00, root id 1, header id -1, version 1.0                     (17 bytes at offset 0)
//   library  0x0C, library id 2, library name                              (at offset 17)
//   class    0x05, object id 1, class name, member count, member names,
//            one kind byte per member (0 = primitive), one type byte per member, library id 2
//   values   packed in member order, no record type byte: 1 byte per bool, 4 per int32
//   end      0x0B
// Integers are little-endian two's complement; a string is its UTF-8 byte count as a 7-bit varint (low group
// first, top bit set on all bytes but the last) followed by the bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zed {

// A member's type; the values are the type bytes stored in the class record.
enum class FieldType : uint8_t { Bool = 1, Int32 = 8 };

struct RecordField {
  std::string name;
  FieldType type = FieldType::Int32;
  int32_t value = 0;  // a bool is 0 or 1

  friend bool operator==(const RecordField&, const RecordField&) = default;
};

struct Record {
  std::string className;
  std::vector<RecordField> fields;  // in declaration order, which is the order they are stored

  friend bool operator==(const Record&, const Record&) = default;
};

// What a reader expects to find: the class name and each member's name and type, in order.
struct FieldSchema {
  std::string name;
  FieldType type = FieldType::Int32;
};

struct RecordSchema {
  std::string className;
  std::vector<FieldSchema> fields;
};

// The library name the game writes: its module name with a neutral version, culture and key.
inline constexpr std::string_view kZedLibraryName =
    "Zedline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The schema a record of this shape is read back with.
RecordSchema SchemaOf(const Record& record);

// Encodes the record as a complete stream. A bool field is written as 1 when its value is nonzero. Never fails;
// names longer than 2^31-1 bytes are not supported.
std::vector<uint8_t> WriteRecordStream(const Record& record, std::string_view libraryName = kZedLibraryName);

struct ParseResult {
  std::optional<Record> record;  // on success: the schema's class and members with the stored values
  std::string error;             // on failure: where (byte offset) and why; empty on success

  bool ok() const { return record.has_value(); }
};

// Decodes a complete stream and checks it against `expected`. Any library name is accepted. Fails, with a
// reason naming the byte offset, on: a wrong record type byte, id or version; a class name, member count,
// member name, kind or type that differs from `expected`; a bool byte other than 0 or 1; a string length
// prefix longer than five bytes or above 2^31-1; data ending early, a string running past the end included;
// bytes after the end record. Never reads outside `data`, and keeps no reference to it.
ParseResult ReadRecordStream(std::span<const uint8_t> data, const RecordSchema& expected);

}  // namespace zed
