/*
 * Reads JSON data files and gives typed access that fails with a message naming the file and the
 * place. DataFile loads and parses the text, turning parser errors into a DataError with line and
 * column. DataNode then walks the parsed tree, extending a JSON pointer path at each step, and its
 * readers check the type before converting and report through Fail. The data folder comes from the
 * environment, an override or a default.
 */
#include "engine/data/DataFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

constexpr size_t kMaxShownValue = 60;

// A fixed label for messages; it stays "data/" whatever folder the file was loaded from.
std::string FileLabel(const std::string& file) { return "data/" + file; }

std::string PathLabel(const std::string& path) { return path.empty() ? "(root)" : path; }

// JSON pointer escaping of one member name.
std::string EscapeToken(std::string_view name) {
  // Going one character at a time keeps the added '~' from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  std::string out;
  for (char c : name) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out.push_back(c);
  }
  return out;
}

// The value as JSON, cut to a readable length without splitting a UTF-8 sequence.
std::string ShownValue(const nlohmann::ordered_json& value) {
  // With the replace handler, invalid UTF-8 can't make dump throw and hide the error being
  // reported.
  std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (text.size() <= kMaxShownValue) return text;
  // Leaves room for the three dots: the cut starts at byte 57 and moves back to the start of a
  // character. If a three-byte character fills bytes 56 to 58, the cut lands on 56 and drops it
  // whole.
  size_t cut = kMaxShownValue - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text + "...";
}

std::string QuotedNames(std::initializer_list<std::string_view> names) {
  std::string out;
  for (std::string_view n : names) {
    if (!out.empty()) out += ", ";
    out += nlohmann::ordered_json(std::string(n)).dump();
  }
  return out;
}

// The parser quotes what it last read, which can be most of a long line: keep its last part.
std::string ShortenLastRead(std::string message) {
  constexpr size_t kKeep = 40;
  const std::string marker = "last read: '";
  const size_t begin = message.find(marker);
  if (begin == std::string::npos) return message;
  const size_t start = begin + marker.size();
  // The quoted text may itself contain quotes, so the end is sought by the words that follow it,
  // and by the last quote only if they are absent.
  const size_t expected = message.find("'; expected ", start);
  const size_t end = expected != std::string::npos ? expected : message.rfind('\'');
  if (end == std::string::npos || end <= start || end - start <= kKeep) return message;
  // For 100 bytes read, the first 60 go. Moving forward to a character start may drop up to three
  // more.
  size_t cut = end - kKeep;
  while (cut < end && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) ++cut;
  return message.substr(0, start) + "..." + message.substr(cut);
}

[[noreturn]] void ThrowSyntax(const std::string& file, size_t line, size_t column, std::string_view message) {
  throw DataError(FileLabel(file) + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                  ShortenLastRead(std::string(message)));
}

// Line and column (both from 1) of a byte offset.
std::pair<size_t, size_t> LineColumn(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

std::string& DataDirectoryOverride() {
  static std::string dir;
  return dir;
}

}  // namespace

// ---- DataNode ----

DataNode::DataNode(const std::string* file, const nlohmann::ordered_json* json, std::string path)
    : file_(file), json_(json), path_(std::move(path)) {}

// Must throw on every path: Int and Enum end in this call with no return after it.
void DataNode::Fail(std::string_view expected) const {
  throw DataError(FileLabel(*file_) + ": " + PathLabel(path_) + ": expected " + std::string(expected) + ", found " +
                  ShownValue(*json_));
}

DataNode DataNode::operator[](std::string_view field) const {
  if (!json_->is_object()) Fail("an object");
  const auto it = json_->find(field);
  // A null field counts as missing, in agreement with Has.
  if (it == json_->end() || it->is_null())
    throw DataError(FileLabel(*file_) + ": " + PathLabel(path_) + ": missing field \"" + std::string(field) + "\"");
  // The new node points into the same parsed tree and copies no JSON, so the tree must outlive it.
  return DataNode(file_, &*it, path_ + "/" + EscapeToken(field));
}

DataNode DataNode::operator[](size_t index) const {
  if (!json_->is_array()) Fail("an array");
  if (index >= json_->size())
    throw DataError(FileLabel(*file_) + ": " + PathLabel(path_) + ": missing element " + std::to_string(index) +
                    " (the array has " + std::to_string(json_->size()) + ")");
  return DataNode(file_, &(*json_)[index], path_ + "/" + std::to_string(index));
}

bool DataNode::Has(std::string_view field) const {
  if (!json_->is_object()) return false;
  const auto it = json_->find(field);
  return it != json_->end() && !it->is_null();
}

std::vector<DataNode> DataNode::Items() const {
  if (!json_->is_array()) Fail("an array");
  std::vector<DataNode> items;
  items.reserve(json_->size());
  for (size_t i = 0; i < json_->size(); ++i) items.emplace_back(file_, &(*json_)[i], path_ + "/" + std::to_string(i));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
  if (!json_->is_object()) Fail("an object");
  std::vector<std::pair<std::string, DataNode>> fields;
  fields.reserve(json_->size());
  // Members come in file order, and null ones are included, though Has reports those as absent.
  for (auto it = json_->begin(); it != json_->end(); ++it)
    fields.emplace_back(it.key(), DataNode(file_, &it.value(), path_ + "/" + EscapeToken(it.key())));
  return fields;
}

size_t DataNode::Size() const {
  // The JSON library gives a size of 1 for a string or number, so without this check a scalar
  // would pass as a one-element list.
  if (!json_->is_array() && !json_->is_object()) Fail("an array or an object");
  return json_->size();
}

std::string DataNode::String() const {
  if (!json_->is_string()) Fail("a string");
  return json_->get<std::string>();
}

int DataNode::Int() const {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr const char* kRange = "a whole number from -2147483648 to 2147483647";
  // Tested first because is_number_integer is also true for unsigned values. Read as int64_t,
  // 18446744073709551615 would wrap to -1 and pass the range check.
  if (json_->is_number_unsigned()) {
    const uint64_t v = json_->get<uint64_t>();
    if (v > static_cast<uint64_t>(kMax)) Fail(kRange);
    return static_cast<int>(v);
  }
  if (json_->is_number_integer()) {
    const int64_t v = json_->get<int64_t>();
    if (v < kMin || v > kMax) Fail(kRange);
    return static_cast<int>(v);
  }
  if (json_->is_number_float()) {
    // 5.0 is a whole number; 2.5 is not.
    const double v = json_->get<double>();
    if (v != std::trunc(v)) Fail("a whole number");
    // Must come before the cast, since converting an out-of-range double to int is undefined. Both
    // limits are exact as doubles.
    if (v < static_cast<double>(kMin) || v > static_cast<double>(kMax)) Fail(kRange);
    return static_cast<int>(v);
  }
  Fail("a whole number");
}

float DataNode::Float() const {
  if (!json_->is_number()) Fail("a number");
  const double v = json_->get<double>();
  // A value such as 1e39 fits a double but not a float, and casting it would be undefined.
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) Fail("a number within the float range");
  return static_cast<float>(v);
}

double DataNode::Double() const {
  if (!json_->is_number()) Fail("a number");
  return json_->get<double>();
}

bool DataNode::Bool() const {
  if (!json_->is_boolean()) Fail("true or false");
  return json_->get<bool>();
}

std::vector<float> DataNode::FloatList() const {
  // Items would also refuse a non-array, but with a less exact message. A bad element fails in its
  // own reader, so the error carries its index.
  if (!json_->is_array()) Fail("an array of numbers");
  std::vector<float> out;
  for (const DataNode& item : Items()) out.push_back(item.Float());
  return out;
}

std::vector<int> DataNode::IntList() const {
  if (!json_->is_array()) Fail("an array of whole numbers");
  std::vector<int> out;
  for (const DataNode& item : Items()) out.push_back(item.Int());
  return out;
}

std::vector<std::string> DataNode::StringList() const {
  if (!json_->is_array()) Fail("an array of strings");
  std::vector<std::string> out;
  for (const DataNode& item : Items()) out.push_back(item.String());
  return out;
}

std::string DataNode::Get(std::string_view field, const char* fallback) const {
  // Without this overload a string literal would pick the bool one, as pointer to bool is a
  // standard conversion. A null fallback reads as "".
  return Get(field, std::string(fallback ? fallback : ""));
}
std::string DataNode::Get(std::string_view field, const std::string& fallback) const {
  // Has returns false for a non-object, so without this check a node of the wrong type would
  // quietly yield the fallback.
  if (!json_->is_object()) Fail("an object");
  return Has(field) ? (*this)[field].String() : fallback;
}
int DataNode::Get(std::string_view field, int fallback) const {
  if (!json_->is_object()) Fail("an object");
  return Has(field) ? (*this)[field].Int() : fallback;
}
float DataNode::Get(std::string_view field, float fallback) const {
  if (!json_->is_object()) Fail("an object");
  return Has(field) ? (*this)[field].Float() : fallback;
}
double DataNode::Get(std::string_view field, double fallback) const {
  if (!json_->is_object()) Fail("an object");
  return Has(field) ? (*this)[field].Double() : fallback;
}
bool DataNode::Get(std::string_view field, bool fallback) const {
  if (!json_->is_object()) Fail("an object");
  return Has(field) ? (*this)[field].Bool() : fallback;
}

int DataNode::Enum(std::initializer_list<std::string_view> names) const {
  if (json_->is_string()) {
    const std::string& value = json_->get_ref<const std::string&>();
    // The result is the position in `names`, so the caller's list must follow the order of the
    // values it stands for. Matching is exact, case included.
    int index = 0;
    for (std::string_view n : names) {
      if (n == value) return index;
      ++index;
    }
  }
  Fail("one of " + QuotedNames(names));
}

// ---- DataFile ----

DataFile DataFile::Load(const std::string& dataDir, const std::string& fileName) {
  const std::filesystem::path path = std::filesystem::path(dataDir) / fileName;
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing a filesystem error,
  // and a directory is refused here too.
  if (!std::filesystem::is_regular_file(path, ec)) throw DataError(FileLabel(fileName) + ": cannot open file");
  // Binary mode keeps line endings untranslated, so byte offsets match the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(FileLabel(fileName) + ": cannot open file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw DataError(FileLabel(fileName) + ": cannot read file");
  return FromText(fileName, text.str());
}

DataFile DataFile::FromText(const std::string& fileName, const std::string& text) {
  DataFile file;
  file.name_ = fileName;
  try {
    file.json_ = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    // The parser says "[json.exception.parse_error.101] parse error at line 3, column 7: <what>".
    const std::string what = e.what();
    size_t line = 0, column = 0;
    const size_t at = what.find(" at line ");
    const size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    if (colon != std::string::npos && std::sscanf(what.c_str() + at, " at line %zu, column %zu", &line, &column) == 2)
      ThrowSyntax(fileName, line, column, std::string_view(what).substr(colon + 2));
    // Used when the message holds no position. The parser's byte count starts at 1, so byte 5 is
    // offset 4; 0 means no position and maps to the start.
    const auto [l, c] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    const size_t close = what.find("] ");
    ThrowSyntax(fileName, l, c, close == std::string::npos ? what : what.substr(close + 2));
  } catch (const nlohmann::ordered_json::out_of_range& e) {
    // A number too large for a double; the parser gives no position, so find the literal.
    const std::string what = e.what();
    const size_t close = what.find("] ");
    const std::string message = close == std::string::npos ? what : what.substr(close + 2);
    size_t offset = 0;
    const size_t q1 = message.find('\'');
    const size_t q2 = q1 == std::string::npos ? std::string::npos : message.find('\'', q1 + 1);
    if (q2 != std::string::npos) {
      const size_t found = text.find(message.substr(q1 + 1, q2 - q1 - 1));
      if (found != std::string::npos) offset = found;
    }
    const auto [l, c] = LineColumn(text, offset);
    ThrowSyntax(fileName, l, c, message);
  }
  return file;
}

// ---- the data folder ----

std::string DataDirectory() {
  // The environment beats the override, which beats the default. An empty value counts as unset in
  // both.
  if (const char* env = std::getenv("STAGEFRONT_DATA_DIR"); env && *env) return env;
  if (!DataDirectoryOverride().empty()) return DataDirectoryOverride();
#ifdef STAGEFRONT_DEFAULT_DATA_DIR
  return STAGEFRONT_DEFAULT_DATA_DIR;
#else
  return "data";
#endif
}

void SetDataDirectory(std::string dir) { DataDirectoryOverride() = std::move(dir); }

void FailOnProblems(const std::string& fileName, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  // Only the first problem is spelled out: three problems give the first plus "(and 2 more
  // problems)".
  std::string line = FileLabel(fileName) + ": " + problems.front();
  if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more problems)";
  throw DataError(line);
}

}  // namespace engine
