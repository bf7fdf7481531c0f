#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A broken designer data file. what() is one line naming the file, the JSON path of the field and
// what was expected, e.g.
//   data/upgrades.json: /upgrades/3/baseValue: expected a number, found "ten"
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one designer data file with paths kept for error messages.
//   DataFile file = DataFile::Load(dataDir, "upgrades.json");
//   for (DataNode u : file.Root()["upgrades"].Items()) {
//     up.id = u["id"].String();
//     up.baseValue = u["baseValue"].Float();
//     up.maxLevel = u.Get("maxLevel", 100);      // optional field with a default
//   }
class DataNode {
 public:
  DataNode(const std::string* file, const nlohmann::ordered_json* json, std::string path);

  DataNode operator[](std::string_view field) const;  // required field of an object
  DataNode operator[](size_t index) const;            // required element of an array
  bool Has(std::string_view field) const;  // an explicit null counts as absent
  std::vector<DataNode> Items() const;  // elements of an array
  std::vector<std::pair<std::string, DataNode>> Fields() const;  // members of an object, in order
  size_t Size() const;

  std::string String() const;
  int Int() const;
  float Float() const;
  double Double() const;
  bool Bool() const;
  std::vector<float> FloatList() const;
  std::vector<int> IntList() const;
  std::vector<std::string> StringList() const;
  // Optional fields.
  std::string Get(std::string_view field, const char* fallback) const;
  std::string Get(std::string_view field, const std::string& fallback) const;
  int Get(std::string_view field, int fallback) const;
  float Get(std::string_view field, float fallback) const;
  double Get(std::string_view field, double fallback) const;
  bool Get(std::string_view field, bool fallback) const;

  // One of a fixed set of names, e.g. node.Enum({"Normal", "Bruiser", "Speeder", "Boss"}) -> index.
  int Enum(std::initializer_list<std::string_view> names) const;

  [[noreturn]] void Fail(std::string_view expected) const;  // throws DataError at this node
  const std::string& Path() const { return path_; }
  const nlohmann::ordered_json& Json() const { return *json_; }

 private:
  const std::string* file_;
  const nlohmann::ordered_json* json_;
  std::string path_;
};

class DataFile {
 public:
  // Throws DataError: missing file, JSON syntax error (with line and column), or a bad field.
  static DataFile Load(const std::string& dataDir, const std::string& fileName);
  static DataFile FromText(const std::string& fileName, const std::string& text);
  DataNode Root() const { return DataNode(&name_, &json_, ""); }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  nlohmann::ordered_json json_;
};

// Stops a load on the rules a data set breaks: throws DataError with the first problem and how many
// follow, e.g. "data/upgrades.json: /defenseUpgrades/0/rubyCost: expected 0, found 5 (and 2 more
// problems)". Each problem starts with its JSON path. Does nothing when `problems` is empty.
void FailOnProblems(const std::string& fileName, const std::vector<std::string>& problems);

// The folder holding the designer data: $STAGEFRONT_DATA_DIR if set, else the folder given to
// SetDataDirectory, else the compile-time STAGEFRONT_DEFAULT_DATA_DIR if defined, else "data".
std::string DataDirectory();
void SetDataDirectory(std::string dir);

}  // namespace engine
