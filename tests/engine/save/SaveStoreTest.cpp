// The store's behaviour, run against both backends: the SQLite file and the in-memory one.
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "SaveTestSupport.h"

namespace engine {
namespace {

using save_test::RawDb;
using save_test::ResearchSlot;
using save_test::SkinLine;
using save_test::TempDir;

// Picks the backend for one run of a test; the whole suite is instantiated once per value.
enum class Kind { Memory, File };

// A test body here runs against both backends, so it may rely only on what the two share. Where
// they differ, the difference is kept in Open, Reopen, PlantRow and FailWritesOf. GoogleTest
// builds a fresh fixture for each run, so rows and failure hooks don't carry over from one test to
// the next.
class SaveStoreTest : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { Open(); }

  void Open() {
    if (GetParam() == Kind::File) {
      store_ = SaveStore::OpenFile(dir_.Path());
    } else {
      auto backend = std::make_unique<MemorySaveBackend>();
      // The raw pointer has to be taken before the move hands ownership to the store. It stays
      // usable as long as store_ holds this backend, and lets tests reach the rows and the failure
      // hook directly.
      memory_ = backend.get();
      store_ = std::make_unique<SaveStore>(std::move(backend));
    }
  }
  // Closes and opens the file again; the memory store has nothing to reopen.
  void Reopen() {
    // The rows of the memory backend live in the object itself, so replacing it would lose them.
    // Tests that call Reopen therefore just carry on with the same store in that mode.
    if (GetParam() != Kind::File) return;
    // The old store must be gone before Open runs. Assigning straight over store_ would open the
    // folder a second time while the first store still held it, and would not test a real close
    // and reopen.
    store_.reset();
    Open();
  }
  // Puts a row in as stored text, past the codecs.
  void PlantRow(const std::string& key, const std::string& type, const std::string& text) {
    // Nothing checks that type and text agree, which is what lets tests plant broken rows. For the
    // file this goes through a second connection while store_ stays open, so the store has to
    // notice a row changed behind its back. A row already under the key is replaced.
    if (GetParam() == Kind::File)
      RawDb(dir_.File("save.db")).PutRow(key, type, text);
    else
      memory_->Rows().insert_or_assign(key, SaveBackend::Row{type, text});
  }
  // Makes every write of `key` fail inside the backend (SQLite: a trigger raising an error).
  void FailWritesOf(const std::string& key) {
    // Both INSERT and UPDATE get a trigger because a write may reach an existing key by either
    // statement. The names come out as refuse_INSERT and refuse_UPDATE. RAISE(ABORT) undoes just
    // the failing statement and leaves SQLite's transaction open, so rolling back the rest of a
    // batch is left to the store. Deletes are not affected.
    if (GetParam() == Kind::File) {
      RawDb db(dir_.File("save.db"));
      for (const char* when : {"INSERT", "UPDATE"})
        db.Exec(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when + " ON kv WHEN NEW.key = '" + key +
                "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    } else {
      // The key is captured by value because the hook is called long after this function has
      // returned.
      memory_->failWrite = [key](std::string_view k) { return k == key; };
    }
  }
  // Reads the row past the codecs, so it shows what is stored even where Load would give the
  // default. A missing key gives nullopt, which keeps it apart from a row whose text is empty.
  std::optional<std::string> StoredText(std::string_view key) {
    auto row = store().Backend().Read(key);
    return row ? std::optional<std::string>(row->value) : std::nullopt;
  }

  SaveStore& store() { return *store_; }

  // Declared before store_ so that it is destroyed after it: the store closes its file while the
  // folder object still exists.
  TempDir dir_;
  std::unique_ptr<SaveStore> store_;
  // Not owned. Null when the file backend runs, and the range test branches on that.
  MemorySaveBackend* memory_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Backends, SaveStoreTest, testing::Values(Kind::Memory, Kind::File),
                         [](const testing::TestParamInfo<Kind>& info) {
                           // Names the runs by backend, so a failure reads as ".../File" or
                           // ".../Memory" and not as a parameter index.
                           return info.param == Kind::File ? "File" : "Memory";
                         });

// ---- values of every stored kind ----

const DateTime kStamp{DateTime::FromCivil(2026, 12, 26, 8, 30).ticks + 1234567};
// Ends at 14:00:00.1234567 on the same day, so both times carry a fraction down to the last tick
// and a codec that rounds to seconds or milliseconds would be caught.
const ResearchSlot kSlotA{kStamp, kStamp.AddHours(5.5), "lab-armor"};
// A record with nothing but empty values. Stored in an optional it must come back as a present
// record, not as nullopt.
const ResearchSlot kSlotB{DateTime{}, DateTime{}, ""};

using ResearchArray = std::array<std::optional<ResearchSlot>, 5>;
using NestedSlots = std::vector<std::vector<std::optional<ResearchSlot>>>;

// Works as a pair with ExpectEveryKind: a key added here needs a matching line there. The default
// given there must differ from the value saved here, or a load that fell back would pass
// unnoticed.
void SaveEveryKind(SaveStore& s) {
  s.Save("bool", true);
  s.Save("int-min", std::numeric_limits<int32_t>::min());
  s.Save("int-max", std::numeric_limits<int32_t>::max());
  // The empty string is a key like any other.
  s.Save("", -7);
  s.Save("float", 0.1f);
  s.Save("float-neg-zero", -0.0f);
  // JSON has no number for infinity, so this and "double-inf" check that the codec's own spelling
  // of it reads back, sign included.
  s.Save("float-inf", -std::numeric_limits<float>::infinity());
  s.Save("float-max", std::numeric_limits<float>::max());
  s.Save("float-denorm", std::numeric_limits<float>::denorm_min());
  s.Save("double", 0.1);
  s.Save("double-denorm", std::numeric_limits<double>::denorm_min());
  s.Save("double-inf", std::numeric_limits<double>::infinity());
  s.Save("string", std::string("h\xC3\xA9llo \"quoted\" \\ \n\t \xE2\x98\x83"));
  s.Save("string-empty", "");
  s.Save("date", kStamp);
  s.Save("date-never", DateTime{});
  s.Save("date-before-year-1", DateTime{-5});
  s.Save("list", std::vector<int>{3, 1, 2});
  s.Save("list-empty", std::vector<int>{});
  s.Save("fixed", std::array<int, 3>{4, 5, 6});
  s.Save("research", ResearchArray{kSlotA, std::nullopt, kSlotB, std::nullopt, std::nullopt});
  // Covers an empty inner list and a null at either end of a list, so a codec that drops empty
  // entries would shift or lose slots.
  s.Save("nested", NestedSlots{{kSlotA, std::nullopt}, {}, {std::nullopt, kSlotB}});
  s.Save("optional-none", std::optional<int>{});
  s.Save("optional-some", std::optional<int>{5});
  // The keys are deliberately out of alphabetical order. A container or codec that sorted them
  // would return alpha, mid, zeta.
  s.Save("levels", OrderedMap<std::string, int>{{"zeta", 3}, {"alpha", 1}, {"mid", 2}});
  s.Save("skins", OrderedMap<std::string, SkinLine>{{"line-7", SkinLine{true, 3, {9}}}, {"line-2", SkinLine{}}});
}

void ExpectEveryKind(SaveStore& s) {
  EXPECT_EQ(s.Load("bool", false), true);
  EXPECT_EQ(s.Load("int-min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.Load("int-max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(s.Load("", 0), -7);
  EXPECT_EQ(s.Load("float", 0.0f), 0.1f);
  // Checks the sign bit because -0.0f == 0.0f, so EXPECT_EQ would accept a lost sign. The default
  // 1.0f has the bit clear and so fails too.
  EXPECT_TRUE(std::signbit(s.Load("float-neg-zero", 1.0f)));
  EXPECT_EQ(s.Load("float-inf", 0.0f), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(s.Load("float-max", 0.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(s.Load("float-denorm", 0.0f), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(s.Load("double", 0.0), 0.1);
  EXPECT_EQ(s.Load("double-denorm", 0.0), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(s.Load("double-inf", 0.0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.Load("string", ""), "h\xC3\xA9llo \"quoted\" \\ \n\t \xE2\x98\x83");
  // An empty stored string is a value, not a missing key, so the default must not appear.
  EXPECT_EQ(s.Load("string-empty", "default"), "");
  EXPECT_EQ(s.Load("date", DateTime{}), kStamp);
  EXPECT_EQ(s.Load("date-never", kStamp), DateTime{});
  EXPECT_EQ(s.Load("date-before-year-1", kStamp), DateTime{-5});
  EXPECT_EQ(s.Load("list", std::vector<int>{0}), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(s.Load("list-empty", std::vector<int>{0}), std::vector<int>{});
  EXPECT_EQ(s.Load("fixed", std::array<int, 3>{}), (std::array<int, 3>{4, 5, 6}));
  EXPECT_EQ(s.Load("research", ResearchArray{}), (ResearchArray{kSlotA, std::nullopt, kSlotB, std::nullopt, std::nullopt}));
  EXPECT_EQ(s.Load("nested", NestedSlots{}), (NestedSlots{{kSlotA, std::nullopt}, {}, {std::nullopt, kSlotB}}));
  EXPECT_EQ(s.Load("optional-none", std::optional<int>{1}), std::nullopt);
  EXPECT_EQ(s.Load("optional-some", std::optional<int>{}), std::optional<int>{5});

  const auto levels = s.Load("levels", OrderedMap<std::string, int>{});
  // Copied to a vector because comparing vectors checks position as well as content, which pins
  // the insertion order.
  std::vector<std::pair<std::string, int>> entries(levels.begin(), levels.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"zeta", 3}, {"alpha", 1}, {"mid", 2}}));
  EXPECT_EQ(levels.at("alpha"), 1);

  const auto skins = s.Load("skins", OrderedMap<std::string, SkinLine>{});
  // ASSERT and not EXPECT, since begin() is dereferenced next and must not be reached on an empty
  // map.
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_EQ(skins.begin()->first, "line-7");
  EXPECT_EQ(skins.at("line-7"), (SkinLine{true, 3, {9}}));
  EXPECT_EQ(skins.at("line-2"), SkinLine{});
}

// The first check covers the codecs and the second what actually reached the file. With the memory
// backend the second check repeats the first.
TEST_P(SaveStoreTest, EveryKindRoundTripsAndSurvivesReopening) {
  SaveEveryKind(store());
  ExpectEveryKind(store());
  Reopen();
  ExpectEveryKind(store());
}

// Pins the stored text and type names, which a round trip cannot do: a codec changed on both its
// writing and reading side would still round trip, yet rows already saved would stop loading.
TEST_P(SaveStoreTest, StoredLayoutIsReadableJson) {
  store().Save("levels", OrderedMap<std::string, int>{{"zeta", 3}, {"alpha", 1}});
  store().Save("date", kStamp);
  store().Save("speed", 1.5f);
  store().Save("research", std::array<std::optional<int>, 3>{1, std::nullopt, 3});
  store().Save("skin", SkinLine{true, 2, {}});
  EXPECT_EQ(store().Backend().Read("levels")->type, "map<string,int>");
  EXPECT_EQ(StoredText("levels"), R"([["zeta",3],["alpha",1]])");
  EXPECT_EQ(store().Backend().Read("date")->type, "datetime");
  EXPECT_EQ(StoredText("date"), "\"2026-12-26T08:30:00.1234567\"");
  EXPECT_EQ(store().Backend().Read("speed")->type, "float");
  EXPECT_EQ(store().Backend().Read("research")->type, "array<optional<int>,3>");
  EXPECT_EQ(StoredText("research"), "[1,null,3]");
  // Each member is written twice, under its backing-field name and its plain name, so three
  // members give six entries. The reading side accepts either name.
  EXPECT_EQ(StoredText("skin"),
            R"([["<isOwned>k__BackingField",true],["isOwned",true],["<tier>k__BackingField",2],["tier",2],)"
            R"(["<colours>k__BackingField",[]],["colours",[]]])");
}

TEST_P(SaveStoreTest, MissingKeyGivesDefaultWithoutWritingIt) {
  EXPECT_EQ(store().Load("player-cores", 5), 5);
  EXPECT_EQ(store().Load("date-started", kStamp), kStamp);
  EXPECT_FALSE(store().KeyExists("player-cores"));
  EXPECT_FALSE(store().KeyExists("date-started"));
  // Asks the backend directly, so a default that Load had written on the side would show up here.
  EXPECT_FALSE(store().Backend().Read("player-cores"));

  store().Save("player-cores", 7);
  EXPECT_TRUE(store().KeyExists("player-cores"));
  store().Save("player-cores", 8);  // overwrite in place
  EXPECT_EQ(store().Load("player-cores", 5), 8);
  store().DeleteKey("player-cores");
  // Deleting a key that does not exist must pass quietly.
  store().DeleteKey("never-saved");
  EXPECT_FALSE(store().KeyExists("player-cores"));
  EXPECT_EQ(store().Load("player-cores", 5), 5);
}

// The stored type has to match the requested one exactly; nothing is converted, not even between
// close relatives such as array<int,3> and array<int,4>, or optional<int> and int. The defaults
// expose a conversion: the stored 3 read as bool would give true, but false is expected.
TEST_P(SaveStoreTest, ValueOfAnotherTypeFallsBackToDefault) {
  store().Save("f", 1.5f);
  store().Save("i", 3);
  store().Save("l", std::vector<int>{1});
  store().Save("a", std::array<int, 3>{1, 2, 3});
  store().Save("o", std::optional<int>{4});
  store().Save("t", "text");
  EXPECT_EQ(store().Load("f", 7), 7);
  EXPECT_EQ(store().Load("f", 2.0), 2.0);
  EXPECT_EQ(store().Load("i", 0.5f), 0.5f);
  EXPECT_EQ(store().Load("i", false), false);
  EXPECT_EQ(store().Load("i", "x"), "x");
  EXPECT_EQ(store().Load("l", std::vector<float>{9.0f}), std::vector<float>{9.0f});
  EXPECT_EQ(store().Load("a", std::array<int, 4>{}), (std::array<int, 4>{}));
  EXPECT_EQ(store().Load("a", std::vector<int>{}), std::vector<int>{});
  EXPECT_EQ(store().Load("o", 1), 1);
  EXPECT_EQ(store().Load("t", DateTime{}), DateTime{});
  // The values themselves are untouched.
  EXPECT_EQ(store().Load("f", 0.0f), 1.5f);
  EXPECT_EQ(store().Load("i", 0), 3);
  EXPECT_EQ(store().Load("o", std::optional<int>{}), std::optional<int>{4});
}

TEST_P(SaveStoreTest, CorruptOrOutOfRangeStoredValuesFallBackAndTouchNothingElse) {
  store().Save("neighbour", 11);
  struct Case {
    const char* type;
    const char* text;
    std::function<bool(SaveStore&)> fallsBack;
  };
  // Builds a check that loads "bad" with d as the default and expects d back. The type of d
  // selects the codec, so it has to fit the case's type name; otherwise the row would be refused
  // for its type and its text never tested.
  auto def = [](auto d) {
    return std::function<bool(SaveStore&)>([d](SaveStore& s) { return s.Load("bad", d) == d; });
  };
  // The int default 4 is none of the values a lenient reader would produce: 3 from "3.5", 5 from
  // "5 6", or -1 from 18446744073709551615, which is 2^64 - 1 cut to 32 bits. A map with a
  // repeated key is refused as a whole, unlike a record's member stream, where the later entry
  // wins.
  const Case cases[] = {
      {"int", "{not json", def(4)},
      {"int", "", def(4)},
      {"int", "3.5", def(4)},
      {"int", "2147483648", def(4)},
      {"int", "-2147483649", def(4)},
      {"int", "18446744073709551615", def(4)},
      {"int", "true", def(4)},
      {"int", "\"5\"", def(4)},
      {"int", "null", def(4)},
      {"int", "5 6", def(4)},
      {"bool", "1", def(true)},
      {"float", "\"NaN\"", def(2.5f)},
      {"float", "1e300", def(2.5f)},
      {"float", "\"fast\"", def(2.5f)},
      {"double", "\"NaN\"", def(2.5)},
      {"double", "[1.0]", def(2.5)},
      {"string", "5", def(std::string("d"))},
      {"datetime", "\"2026-02-30T00:00:00.0000000\"", def(kStamp)},
      {"datetime", "\"yesterday\"", def(kStamp)},
      {"datetime", "1.5", def(kStamp)},
      {"list<int>", "[1, 2.5]", def(std::vector<int>{9})},
      {"list<int>", "{\"0\": 1}", def(std::vector<int>{9})},
      {"array<int,3>", "[1, 2]", def(std::array<int, 3>{7, 7, 7})},
      {"array<int,3>", "[1, 2, 3, 4]", def(std::array<int, 3>{7, 7, 7})},
      {"optional<int>", "\"x\"", def(std::optional<int>{3})},
      {"map<string,int>", R"([["a", 1], ["a", 2]])", def(OrderedMap<std::string, int>{{"z", 0}})},
      {"map<string,int>", R"({"a": 1})", def(OrderedMap<std::string, int>{{"z", 0}})},
      {"map<string,int>", R"([["a", 1, 2]])", def(OrderedMap<std::string, int>{{"z", 0}})},
      {"map<string,int>", R"([[1, 1]])", def(OrderedMap<std::string, int>{{"z", 0}})},
      {"ResearchSlot", R"({"startedTime": "bad", "completionTime": 0, "researchID": "x"})",
       def(ResearchSlot{kStamp, kStamp, "d"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.text);
    PlantRow("bad", c.type, c.text);
    EXPECT_TRUE(c.fallsBack(store()));
    EXPECT_EQ(StoredText("bad"), c.text) << "the bad row must not be rewritten";
    // A broken row must not affect other keys; 11 differs from the default 0, so a fallback here
    // would be seen.
    EXPECT_EQ(store().Load("neighbour", 0), 11);
  }
}

// Values that read as their type but that the game cannot have: refused like unreadable ones.
TEST_P(SaveStoreTest, AValueOutsideItsRangeFallsBackIsSetAsideAndWarnsOnceUntilWritten) {
  Engine engine;  // to catch the warnings
  // In the calls below the default comes first and then the two bounds: with 7, 0, 100 the stored
  // 101 is refused and 7 comes back.
  struct Case {
    const char* type;
    const char* text;
    std::function<bool(SaveStore&)> fallsBack;
  } cases[] = {
      {"int", "-1", [](SaveStore& s) { return s.LoadInRange("bad", 7, 0, 100) == 7; }},
      {"int", "101", [](SaveStore& s) { return s.LoadInRange("bad", 7, 0, 100) == 7; }},
      {"int", "2147483647", [](SaveStore& s) { return s.LoadInRange("bad", 1, 1, 27) == 1; }},
      {"float", "-1e30", [](SaveStore& s) { return s.LoadInRange("bad", 0.0f, 0.0f, 10.0f) == 0.0f; }},
      {"float", "\"Infinity\"", [](SaveStore& s) { return s.LoadInRange("bad", 0.0f, 0.0f, 10.0f) == 0.0f; }},
      {"string", "\"SKIN099\"", [](SaveStore& s) {
         // The check accepts just "SKIN002", so the default "SKIN001" would fail it as well. It is
         // returned all the same: the check applies to the stored value, not to the default.
         return s.LoadValid("bad", std::string("SKIN001"), [](const std::string& v) { return v == "SKIN002"; },
                            "an owned skin") == "SKIN001";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.text);
    // Cleared per case so that the count below covers this case alone.
    engine.log().Clear();
    store().Save("bad", 0);  // a write: the next broken value warns again
    PlantRow("bad", c.type, c.text);
    EXPECT_TRUE(c.fallsBack(store()));
    EXPECT_TRUE(c.fallsBack(store())) << "read again";
    EXPECT_EQ(StoredText("bad"), c.text) << "the row itself is left as it is";
    ASSERT_EQ(engine.log().Lines().size(), 1u) << "one warning however often it is read";
    EXPECT_NE(engine.log().Lines()[0].text.find("'bad'"), std::string::npos) << engine.log().Lines()[0].text;
    EXPECT_NE(engine.log().Lines()[0].text.find("expected"), std::string::npos) << engine.log().Lines()[0].text;
  }
  // The bounds themselves are kept.
  store().Save("edge", 27);
  // Both bounds are inclusive: 27 and 1 load from the range 1 to 27, and the defaults 1 and 5
  // differ from them so that a fallback would show.
  EXPECT_EQ(store().LoadInRange("edge", 1, 1, 27), 27);
  store().Save("edge", 1);
  EXPECT_EQ(store().LoadInRange("edge", 5, 1, 27), 1);
  if (memory_) {
    // Each of the six cases is read twice, yet its row is set aside once, giving six entries and
    // not twelve. The zeros saved between cases are readable and add none.
    ASSERT_EQ(memory_->SetAsideRows().size(), std::size(cases));
    EXPECT_EQ(memory_->SetAsideRows()[0].row.value, "-1");
  } else {
    EXPECT_EQ(RawDb(dir_.File("save.db")).Text("SELECT count(*) FROM kv_set_aside WHERE key = 'bad'"),
              std::to_string(std::size(cases)));
  }
}

// The store remembers that it has warned about a key until the key is written through it. PlantRow
// goes past the store, so the Save or DeleteKey before each new broken row is what allows the next
// warning.
TEST_P(SaveStoreTest, AnUnreadableKeyReadTwiceWarnsOnceAndAgainOnlyAfterAWrite) {
  Engine engine;
  PlantRow("num-times-loaded", "int", "\"x\"");
  EXPECT_EQ(store().Load("num-times-loaded", 0), 0);
  EXPECT_EQ(store().Load("num-times-loaded", 0), 0);
  EXPECT_EQ(engine.log().Lines().size(), 1u);
  store().Save("num-times-loaded", 2);
  PlantRow("num-times-loaded", "int", "{");
  EXPECT_EQ(store().Load("num-times-loaded", 0), 0);
  EXPECT_EQ(engine.log().Lines().size(), 2u);
  // A delete counts as a write here: the row planted next brings the third warning, this time for
  // a wrong type and not for bad text.
  store().DeleteKey("num-times-loaded");
  PlantRow("num-times-loaded", "bool", "true");
  EXPECT_EQ(store().Load("num-times-loaded", 0), 0);
  EXPECT_EQ(engine.log().Lines().size(), 3u);
}

TEST_P(SaveStoreTest, NanIsWrittenButNeverLoaded) {
  store().Save("speed", std::numeric_limits<float>::quiet_NaN());
  store().Save("damage", std::vector<double>{1.0, std::nan("")});
  EXPECT_EQ(store().Load("speed", 1.0f), 1.0f);
  EXPECT_EQ(store().Load("damage", std::vector<double>{}), std::vector<double>{});
}

TEST_P(SaveStoreTest, MemberStreamWalksStoredMembersInOrder) {
  struct Case {
    const char* text;
    SkinLine expected;
  };
  // Differs in each member from the record's own defaults {false, 1, {1, 2}}, so a result shows
  // which fallback was used: a missing member takes the record's default, a malformed stream gives
  // this whole value.
  const SkinLine callerDefault{true, 99, {}};
  // In the first case isOwned goes from false to true and tier from 2 to 5, while colours is
  // absent and keeps {1, 2}, giving {true, 5, {1, 2}}. In the second, "Tier" is not "tier", so the
  // 8 is skipped and tier stays 1.
  const Case cases[] = {
      // A later duplicate wins, whichever of its two names it carries.
      {R"([["isOwned", false], ["<isOwned>k__BackingField", true], ["tier", 2], ["tier", 5]])", {true, 5, {1, 2}}},
      // Unknown members are skipped with their values; names match exactly.
      {R"([["mystery", {"a": [1, 2, {"b": null}]}], ["isOwned", true], ["Tier", 8], ["retired", [["x", 1]]]])",
       {true, 1, {1, 2}}},
      // Entries may be objects; a stored list replaces the record's list whole.
      {R"([{"name": "tier", "value": 4}, {"value": [7], "name": "colours"}])", {false, 4, {7}}},
      // Members missing from the stream keep the record's own defaults, not the caller's.
      {R"([["tier", 2]])", {false, 2, {1, 2}}},
      {"[]", {false, 1, {1, 2}}},
      // Malformed streams or values: the caller's default.
      {R"([["tier", "high"]])", callerDefault},
      {R"({"tier": 2})", callerDefault},
      {R"([["tier"]])", callerDefault},
      {R"([[5, 2]])", callerDefault},
      {R"([{"name": "tier"}])", callerDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlantRow("skin", "SkinLine", c.text);
    EXPECT_EQ(store().Load("skin", callerDefault), c.expected);
  }
}

// The byte 0xFF never occurs in UTF-8. The refusal must leave the earlier row in place, so the old
// name still loads.
TEST_P(SaveStoreTest, TextThatIsNotUtf8IsRefused) {
  store().Save("name", "before");
  EXPECT_THROW(store().Save("name", std::string("\xFF\xFE")), SaveError);
  EXPECT_EQ(store().Load("name", ""), "before");
}

// ---- batches ----

TEST_P(SaveStoreTest, BatchCommitsAllWritesAndSeesItsOwnWrites) {
  store().Save("a", 1);
  {
    SaveStore::Batch batch(store());
    EXPECT_TRUE(store().InBatch());
    store().Save("a", 2);
    store().Save("b", 3);
    // Reads inside a batch see its uncommitted writes, so game code can save and load in one
    // action.
    EXPECT_EQ(store().Load("a", 0), 2);
    EXPECT_TRUE(store().KeyExists("b"));
  }
  EXPECT_FALSE(store().InBatch());
  Reopen();
  EXPECT_EQ(store().Load("a", 0), 2);
  EXPECT_EQ(store().Load("b", 0), 3);
}

// The exception alone marks the batch as failed; no Cancel is needed. It covers an overwrite, a
// new key, a delete and a second overwrite with another type, and the reopening checks that the
// file itself was rolled back.
TEST_P(SaveStoreTest, ExceptionMidBatchLeavesEveryKeyAsBefore) {
  store().Save("a", 1);
  store().Save("b", "keep");
  try {
    SaveStore::Batch batch(store());
    store().Save("a", 2);
    store().Save("c", 3.5f);
    store().DeleteKey("b");
    store().Save("a", "now a string");
    throw std::runtime_error("the action failed");
  } catch (const std::runtime_error&) {
  }
  Reopen();
  EXPECT_EQ(store().Load("a", 0), 1);
  // The rollback has to restore the type along with the text, as "a" was last written as a string.
  EXPECT_EQ(store().Backend().Read("a")->type, "int");
  EXPECT_EQ(store().Load("b", ""), "keep");
  EXPECT_FALSE(store().KeyExists("c"));
  // The store carries on normally.
  store().Save("a", 5);
  EXPECT_EQ(store().Load("a", 0), 5);
}

// The same nesting runs twice, first with a failure after the inner batch has closed and then
// without. The inner writes share the outer's fate both times: "b" is gone in the first run and
// kept in the second.
TEST_P(SaveStoreTest, NestedBatchesJoinTheOutermost) {
  store().Save("a", 1);
  try {
    SaveStore::Batch outer(store());
    store().Save("a", 2);
    {
      SaveStore::Batch inner(store());
      store().Save("b", 2);
    }  // closing the inner batch commits nothing by itself
    store().Save("c", 2);
    throw std::runtime_error("late failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store().Load("a", 0), 1);
  EXPECT_FALSE(store().KeyExists("b"));
  EXPECT_FALSE(store().KeyExists("c"));

  {
    SaveStore::Batch outer(store());
    {
      SaveStore::Batch inner(store());
      store().Save("b", 3);
    }
    store().Save("c", 3);
  }
  Reopen();
  EXPECT_EQ(store().Load("b", 0), 3);
  EXPECT_EQ(store().Load("c", 0), 3);
}

TEST_P(SaveStoreTest, InnerFailureCaughtInsideTheOuterStillRollsBackEverything) {
  store().Save("a", 1);
  {
    SaveStore::Batch outer(store());
    store().Save("a", 2);
    try {
      SaveStore::Batch inner(store());
      store().Save("b", 2);
      throw std::runtime_error("inner failure");
    } catch (const std::runtime_error&) {
    }
    // Catching the inner exception does not rescue the outer batch. Further saves throw, so the
    // caller learns that they could not be kept.
    EXPECT_THROW(store().Save("c", 2), SaveError);
  }  // no exception here: the rollback is already decided
  EXPECT_EQ(store().Load("a", 0), 1);
  EXPECT_FALSE(store().KeyExists("b"));
  EXPECT_FALSE(store().KeyExists("c"));
}

TEST_P(SaveStoreTest, CancelledBatchRollsBack) {
  store().Save("a", 1);
  {
    SaveStore::Batch batch(store());
    store().Save("a", 2);
    store().Save("b", 2);
    // The way to back out without throwing: the block ends normally, yet neither write remains.
    batch.Cancel();
  }
  EXPECT_EQ(store().Load("a", 0), 1);
  EXPECT_FALSE(store().KeyExists("b"));
}

TEST_P(SaveStoreTest, FailedWriteRollsBackTheWholeBatchAndNamesOnlyTheKey) {
  store().Save("a", 1);
  store().Save("bad", "old");
  // Must follow the first save of "bad", which would otherwise be refused too and leave no old
  // value to check.
  FailWritesOf("bad");

  std::string message;
  try {
    SaveStore::Batch batch(store());
    store().Save("a", 2);
    store().Save("b", 2);
    // The refused value is distinctive so the message can be searched for it: an error may name
    // the key but must not repeat the player's data.
    store().Save("bad", "secret-value-42");
  } catch (const SaveError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("'bad'"), std::string::npos) << message;
  EXPECT_EQ(message.find("secret-value-42"), std::string::npos) << message;
  EXPECT_EQ(store().Load("a", 0), 1);
  EXPECT_FALSE(store().KeyExists("b"));
  EXPECT_EQ(store().Load("bad", ""), "old");

  // Caught inside the batch: the batch still rolls back as a whole, and says so without throwing.
  {
    SaveStore::Batch batch(store());
    store().Save("a", 3);
    EXPECT_THROW(store().Save("bad", "x"), SaveError);
    // Nothing refuses "b" itself; it throws because the failed write before it has already doomed
    // the batch.
    EXPECT_THROW(store().Save("b", 3), SaveError);
  }
  EXPECT_EQ(store().Load("a", 0), 1);
  EXPECT_FALSE(store().KeyExists("b"));

  // Outside a batch a failed write touches nothing else.
  EXPECT_THROW(store().Save("bad", "y"), SaveError);
  // A failed single write leaves no lasting state behind, so the next save works at once.
  store().Save("a", 4);
  EXPECT_EQ(store().Load("a", 0), 4);
  EXPECT_EQ(store().Load("bad", ""), "old");
}

}  // namespace
}  // namespace engine
