/*
 * Pins down how JSON data files are read: typed values, fallbacks for absent fields, and the exact
 * text of errors. Tests parse a string with FromText or a real file with Load, walk down from
 * Root, and hand failing reads to ErrorOf, which turns the thrown DataError into a string to
 * compare. A message starts with data/ and the file name, then gives the node path or the line and
 * column where there is one, then the problem. The fixtures at the end keep a temporary folder and
 * an environment variable from leaking between tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/data/DataFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The message of the DataError that `read` throws.
std::string ErrorOf(const std::function<void()>& read) {
  // Only DataError is caught, so an exception of another type escapes and fails the test.
  try {
    read();
  } catch (const DataError& e) {
    return e.what();
  }
  // A read that succeeds gives a text that matches none of the expected messages, so the
  // comparison fails and shows why.
  return "(no error)";
}

// Shared by two tests that address the entries by position: 0 damage, 1 health, 2 speed, 3 range.
// Moving or editing an entry also changes the paths and quoted values in the expected messages.
// The speed entry has a string where a number belongs and range has only an id, which feeds the
// wrong-type and missing-field cases.
const char* kUpgrades = R"({
  "upgrades": [
    { "id": "damage", "baseValue": 1.5, "maxLevel": 50, "kind": "Offense", "costs": [1, 2.5, 4] },
    { "id": "health", "baseValue": 10, "enabled": false, "tags": ["a", "b"] },
    { "id": "speed", "baseValue": "ten", "levels": [1, 2, 3] },
    { "id": "range" }
  ],
  "order": { "first": 1, "second": 2, "third": 3 },
  "nothing": null
})";

TEST(DataFile, ReadsFieldsListsAndDefaults) {
  const DataFile file = DataFile::FromText("upgrades.json", kUpgrades);
  const DataNode root = file.Root();
  const std::vector<DataNode> ups = root["upgrades"].Items();
  ASSERT_EQ(ups.size(), 4u);
  EXPECT_EQ(root["upgrades"].Size(), 4u);
  EXPECT_EQ(ups[0]["id"].String(), "damage");
  // 1.5 has an exact binary form, so plain equality is enough; the same goes for 2.5 in the costs
  // list.
  EXPECT_EQ(ups[0]["baseValue"].Float(), 1.5f);
  EXPECT_EQ(ups[1]["baseValue"].Float(), 10.0f);  // an integer is a fine float
  EXPECT_EQ(ups[1]["baseValue"].Double(), 10.0);
  EXPECT_EQ(ups[0]["maxLevel"].Int(), 50);
  EXPECT_EQ(ups[0].Get("maxLevel", 100), 50);
  // The health entry has no maxLevel, so the fallback 100 comes back, while the damage entry above
  // gives its own 50.
  EXPECT_EQ(ups[1].Get("maxLevel", 100), 100);
  EXPECT_EQ(ups[1].Get("enabled", true), false);
  EXPECT_EQ(ups[0].Get("enabled", true), true);
  EXPECT_EQ(ups[0].Get("baseValue", 0.0f), 1.5f);
  EXPECT_EQ(ups[3].Get("baseValue", 2.0f), 2.0f);
  EXPECT_EQ(ups[3].Get("baseValue", 2.0), 2.0);
  EXPECT_EQ(ups[0].Get("name", "unnamed"), "unnamed");
  EXPECT_EQ(ups[0].Get("id", std::string("x")), "damage");
  EXPECT_EQ(ups[0]["costs"].FloatList(), (std::vector<float>{1.0f, 2.5f, 4.0f}));
  EXPECT_EQ(ups[2]["levels"].IntList(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ups[1]["tags"].StringList(), (std::vector<std::string>{"a", "b"}));
  // Enum returns the position of the string in the list, so the order of the names decides the
  // result: Offense comes first and reads as 0.
  EXPECT_EQ(ups[0]["kind"].Enum({"Offense", "Defense", "Utility"}), 0);
  EXPECT_EQ(root["upgrades"][2]["id"].String(), "speed");
  EXPECT_EQ(ups[2]["levels"][1].Path(), "/upgrades/2/levels/1");

  EXPECT_TRUE(ups[0].Has("costs"));
  EXPECT_FALSE(ups[0].Has("tags"));
  EXPECT_FALSE(root.Has("nothing"));  // null reads as absent
  EXPECT_EQ(root.Get("nothing", 7), 7);
  EXPECT_FALSE(ups[0]["id"].Has("x"));  // not an object: nothing to have

  // Members come back in file order, not sorted.
  std::vector<std::string> keys;
  for (const auto& [key, node] : root["order"].Fields()) {
    keys.push_back(key);
    EXPECT_EQ(node.Path(), "/order/" + key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(DataFile, IntAcceptsWholeNumbersOnly) {
  // Fields b and c are the two ends of a 32-bit int, and e and f lie one step outside them. Field
  // g is the largest unsigned 64-bit value, which would turn into -1 if it were simply cut to 32
  // bits.
  const DataFile file = DataFile::FromText(
      "n.json", R"({"a": 5.0, "b": -2147483648, "c": 2147483647, "d": 2.5, "e": 2147483648, "f": -2147483649,
                  "g": 18446744073709551615, "h": 1e300, "i": "5", "j": true, "k": 3e9})");
  const DataNode r = file.Root();
  EXPECT_EQ(r["a"].Int(), 5);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type.
  EXPECT_EQ(r["b"].Int(), -2147483647 - 1);
  EXPECT_EQ(r["c"].Int(), 2147483647);
  EXPECT_EQ(ErrorOf([&] { r["d"].Int(); }), "data/n.json: /d: expected a whole number, found 2.5");
  // Whole numbers that are too large or too small get this longer message; fractions and values
  // that are not numbers get the short one.
  const char* range = "expected a whole number from -2147483648 to 2147483647";
  EXPECT_EQ(ErrorOf([&] { r["e"].Int(); }), std::string("data/n.json: /e: ") + range + ", found 2147483648");
  EXPECT_EQ(ErrorOf([&] { r["f"].Int(); }), std::string("data/n.json: /f: ") + range + ", found -2147483649");
  EXPECT_EQ(ErrorOf([&] { r["g"].Int(); }), std::string("data/n.json: /g: ") + range + ", found 18446744073709551615");
  EXPECT_EQ(ErrorOf([&] { r["h"].Int(); }), std::string("data/n.json: /h: ") + range + ", found 1e+300");
  // A number written with an exponent is held as floating point, so the message shows 3000000000.0
  // and not the 3e9 of the file.
  EXPECT_EQ(ErrorOf([&] { r["k"].Int(); }), std::string("data/n.json: /k: ") + range + ", found 3000000000.0");
  EXPECT_EQ(ErrorOf([&] { r["i"].Int(); }), "data/n.json: /i: expected a whole number, found \"5\"");
  EXPECT_EQ(ErrorOf([&] { r["j"].Int(); }), "data/n.json: /j: expected a whole number, found true");
  // The fallback covers a field absent from an object. Called on a number, Get throws, whereas Has
  // just answers false.
  EXPECT_EQ(ErrorOf([&] { r["a"].Get("x", 1); }), "data/n.json: /a: expected an object, found 5.0");
}

TEST(DataFile, WrongTypesNameFileAndPath) {
  const DataFile file = DataFile::FromText("upgrades.json", kUpgrades);
  const DataNode root = file.Root();
  const DataNode speed = root["upgrades"][2];
  struct Case {
    std::function<void()> read;
    const char* message;
  };
  // The lambdas run only in the loop below and hold root and speed by reference, so both must
  // outlive that loop.
  const Case cases[] = {
      {[&] { speed["baseValue"].Float(); },
       "data/upgrades.json: /upgrades/2/baseValue: expected a number, found \"ten\""},
      {[&] { speed["baseValue"].Double(); },
       "data/upgrades.json: /upgrades/2/baseValue: expected a number, found \"ten\""},
      {[&] { speed.Get("baseValue", 1.0f); },
       "data/upgrades.json: /upgrades/2/baseValue: expected a number, found \"ten\""},
      {[&] { speed["id"].Bool(); }, "data/upgrades.json: /upgrades/2/id: expected true or false, found \"speed\""},
      {[&] { speed["levels"].String(); }, "data/upgrades.json: /upgrades/2/levels: expected a string, found [1,2,3]"},
      {[&] { speed["levels"].Items()[0]["x"]; },
       "data/upgrades.json: /upgrades/2/levels/0: expected an object, found 1"},
      {[&] { root["order"].Items(); },
       "data/upgrades.json: /order: expected an array, found {\"first\":1,\"second\":2,\"third\":3}"},
      {[&] { root["order"][0]; },
       "data/upgrades.json: /order: expected an array, found {\"first\":1,\"second\":2,\"third\":3}"},
      {[&] { root["upgrades"].Fields(); },
       "data/upgrades.json: /upgrades: expected an object, found "
       "[{\"id\":\"damage\",\"baseValue\":1.5,\"maxLevel\":50,\"kind\":\"Off..."},
      {[&] { speed["id"].Size(); },
       "data/upgrades.json: /upgrades/2/id: expected an array or an object, found \"speed\""},
      {[&] { root["upgrades"][1]["tags"].FloatList(); },
       "data/upgrades.json: /upgrades/1/tags/0: expected a number, found \"a\""},
      {[&] { root["upgrades"][0]["costs"].IntList(); },
       "data/upgrades.json: /upgrades/0/costs/1: expected a whole number, found 2.5"},
      {[&] { root["upgrades"][0]["costs"].StringList(); },
       "data/upgrades.json: /upgrades/0/costs/0: expected a string, found 1"},
      {[&] { speed["id"].FloatList(); },
       "data/upgrades.json: /upgrades/2/id: expected an array of numbers, found \"speed\""},
      {[&] {
         // The message lists the allowed names in the order they were passed.
         root["upgrades"][0]["kind"].Enum({"Normal", "Bruiser", "Speeder", "Boss"});
       },
       "data/upgrades.json: /upgrades/0/kind: expected one of \"Normal\", \"Bruiser\", \"Speeder\", \"Boss\", found "
       "\"Offense\""},
      {[&] {
         // A value that is not a string gets the same message as an unknown name.
         speed["levels"].Enum({"A", "B"});
       },
       "data/upgrades.json: /upgrades/2/levels: expected one of \"A\", \"B\", found [1,2,3]"},
      {[&] { root["upgrades"][3]["baseValue"]; }, "data/upgrades.json: /upgrades/3: missing field \"baseValue\""},
      {[&] { root["nothing"]; }, "data/upgrades.json: (root): missing field \"nothing\""},
      {[&] { root["upgrades"][7]; }, "data/upgrades.json: /upgrades: missing element 7 (the array has 4)"},
      {[&] { speed.Fail("a positive cost"); },
       "data/upgrades.json: /upgrades/2: expected a positive cost, found "
       "{\"id\":\"speed\",\"baseValue\":\"ten\",\"levels\":[1,2,3]}"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(DataFile, PathsEscapeMemberNamesAndShortenLongValues) {
  const std::string longText(200, 'x');
  const DataFile file = DataFile::FromText("odd.json", R"({"a/b": {"c~d": 1}, "long": ")" + longText + R"("})");
  // A slash inside a member name would look like a path step, so it is written ~1 and a tilde ~0,
  // as in JSON Pointer: a/b becomes a~1b and c~d becomes c~0d.
  EXPECT_EQ(ErrorOf([&] { file.Root()["a/b"]["c~d"].String(); }),
            "data/odd.json: /a~1b/c~0d: expected a string, found 1");
  const std::string message = ErrorOf([&] { file.Root()["long"].Int(); });
  // The shown value is cut to 57 characters plus three dots, 60 in all. The opening quote takes
  // one of the 57, which leaves 56 of the 200 x's, and the closing quote is lost.
  EXPECT_EQ(message, "data/odd.json: /long: expected a whole number, found \"" + std::string(56, 'x') + "...");
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

TEST(DataFile, ShortenedValuesKeepWholeCharacters) {
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xc3\xa9";  // é, two bytes each
  const DataFile file = DataFile::FromText("utf.json", "{\"name\": \"" + accents + "\"}");
  const std::string message = ErrorOf([&] { file.Root()["name"].Int(); });
  const std::string shown = message.substr(message.find("found ") + 6);
  // Stops the test on failure, because the trimming below counts on the three dots being there.
  ASSERT_TRUE(shown.ends_with("..."));
  const std::string cut = shown.substr(1, shown.size() - 4);  // without the quote and the dots
  // An odd byte count would mean the cut fell inside a letter. The next check shows that the kept
  // bytes are an unchanged start of the name.
  EXPECT_EQ(cut.size() % 2, 0u) << shown;
  EXPECT_EQ(accents.substr(0, cut.size()), cut);
}

TEST(DataFile, SyntaxErrorsGiveLineAndColumn) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": }",
       "data/bad.json: line 3, column 8: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
       "literal"},
      {"",
       "data/bad.json: line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
       "'{', or a literal"},
      {"{\"a\": tru}",
       "data/bad.json: line 1, column 10: syntax error while parsing value - invalid literal; last read: '\"a\": "
       "tru}'"},
      {"[1, 2,]",
       "data/bad.json: line 1, column 7: syntax error while parsing value - unexpected ']'; expected '[', '{', or a "
       "literal"},
      {"{\"a\": 1} x",
       "data/bad.json: line 1, column 10: syntax error while parsing value - invalid literal; last read: '1} x'; "
       "expected end of input"},
      {"{\n\n  \"big\": 1e400}", "data/bad.json: line 3, column 10: number overflow parsing '1e400'"},
  };
  // The input is printed on failure because all the cases share one file name.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { DataFile::FromText("bad.json", c.text); }), c.message) << c.text;
}

TEST(DataFile, SyntaxErrorsQuoteOnlyTheEndOfALongRead) {
  // The text is 311 characters long: 10 up to the opening quote of the value, 300 a's and the b.
  // Reading runs off the end, so the error is at column 312, and only the last 40 characters are
  // quoted.
  const std::string text = "{\"name\": \"" + std::string(300, 'a') + "b";  // no closing quote
  const std::string message = ErrorOf([&] { DataFile::FromText("long.json", text); });
  EXPECT_EQ(message,
            "data/long.json: line 1, column 312: syntax error while parsing value - invalid string: missing "
            "closing quote; last read: '..." +
                std::string(39, 'a') + "b'");
}

class DataFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("stagefront-datafile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it. Binary mode writes line breaks unchanged.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  fs::path dir_;
};

TEST_F(DataFileOnDisk, LoadsAFileFromTheDataFolder) {
  Write("waves.json", R"({"waves": [{"count": 3}]})");
  const DataFile file = DataFile::Load(dir_.string(), "waves.json");
  EXPECT_EQ(file.Name(), "waves.json");
  EXPECT_EQ(file.Root()["waves"][0]["count"].Int(), 3);
  // The message names the file under data/, not under the temporary folder it was loaded from.
  EXPECT_EQ(ErrorOf([&] { file.Root()["waves"][0]["speed"]; }), "data/waves.json: /waves/0: missing field \"speed\"");
}

TEST_F(DataFileOnDisk, MissingOrBrokenFiles) {
  EXPECT_EQ(ErrorOf([&] { DataFile::Load(dir_.string(), "missing.json"); }), "data/missing.json: cannot open file");
  // On Linux a folder can be opened for reading and only the read fails, so this case is separate
  // from a missing file, yet it must give the same message.
  fs::create_directories(dir_ / "folder.json");
  EXPECT_EQ(ErrorOf([&] { DataFile::Load(dir_.string(), "folder.json"); }), "data/folder.json: cannot open file");
  Write("broken.json", "{\n  \"a\": [1, 2\n}");
  EXPECT_EQ(ErrorOf([&] { DataFile::Load(dir_.string(), "broken.json"); }),
            "data/broken.json: line 3, column 1: syntax error while parsing array - unexpected '}'; expected ']'");
}

// Restores $STAGEFRONT_DATA_DIR and the set folder after each test.
class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, since a later setenv may invalidate the pointer that getenv returned.
    if (const char* env = std::getenv("STAGEFRONT_DATA_DIR")) saved_ = env;
  }
  void TearDown() override {
    if (saved_)
      ::setenv("STAGEFRONT_DATA_DIR", saved_->c_str(), 1);
    else
      ::unsetenv("STAGEFRONT_DATA_DIR");
    SetDataDirectory("");
  }
  // Holds no value when the variable was unset, which is not the same as set to an empty text;
  // TearDown needs the difference to choose between setenv and unsetenv.
  std::optional<std::string> saved_;
};

TEST_F(DataDirectoryTest, EnvironmentThenSetFolderThenDefault) {
  ::unsetenv("STAGEFRONT_DATA_DIR");
  SetDataDirectory("");
  // The build's default folder, or plain "data" when the build sets none.
  EXPECT_THAT(DataDirectory(), ::testing::AnyOf(::testing::Eq("data"), ::testing::EndsWith("/data")));
  SetDataDirectory("/opt/stagefront/data");
  EXPECT_EQ(DataDirectory(), "/opt/stagefront/data");
  ::setenv("STAGEFRONT_DATA_DIR", "/tmp/designer-data", 1);
  // The variable wins over the folder set just before, and the change shows without another
  // SetDataDirectory call.
  EXPECT_EQ(DataDirectory(), "/tmp/designer-data");
  ::setenv("STAGEFRONT_DATA_DIR", "", 1);  // empty counts as unset
  // The variable only hid the set folder and did not replace it, so the folder comes back.
  EXPECT_EQ(DataDirectory(), "/opt/stagefront/data");
}

}  // namespace
}  // namespace engine
