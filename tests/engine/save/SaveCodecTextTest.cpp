// A codec's text encoding writes exactly the JSON text of its tree encoding, so a value saved
// either way is the same row (old saves and new read alike).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/save/SaveStore.h"

namespace {

using namespace engine;

template <class T>
void ExpectSameText(const T& value, const char* what) {
  std::string text = "prefix:";  // appends, leaving what is there
  SaveCodec<T>::EncodeText(value, text);
  EXPECT_EQ(text, "prefix:" + SaveCodec<T>::Encode(value).dump()) << what;
}

TEST(SaveCodecTextTest, TextEncodingIsTheTreeEncodingsText) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (float f : {0.0f, -0.0f, 1.0f, 100.0f, 0.1f, 1.5f, -2.75f, 1e-7f, 1e20f, 3.4028235e38f, 1e-45f, 29326.0f,
                  123456.79f, kInf, -kInf, std::nanf("")})
    ExpectSameText(f, std::to_string(f).c_str());
  for (double d : {0.1, 1e300, -5e-324, 12345678901234.5, 1e16, 1e15, 0.0001, 0.00001})
    ExpectSameText(d, std::to_string(d).c_str());
  for (int32_t i : {0, 7, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
    ExpectSameText(i, std::to_string(i).c_str());
  ExpectSameText(true, "true");
  ExpectSameText(false, "false");
  for (const char* s : {"", "OFF001", "with \"quotes\" and \\", "tab\tnew\nline\x01", "caf\xc3\xa9", "~\x7f"})
    ExpectSameText(std::string(s), s);

  OrderedMap<std::string, std::shared_ptr<float>> records;
  ExpectSameText(records, "empty map");
  records.try_emplace("b", std::make_shared<float>(0.25f));
  records.try_emplace("a \"quoted\" key", std::make_shared<float>(-3.0f));
  records.try_emplace("none", nullptr);
  ExpectSameText(records, "map of shared records");
}

TEST(SaveCodecTextTest, SharedRecordsStoreAsTheRecordsThemselves) {
  auto store = SaveStore::InMemory();
  OrderedMap<std::string, std::shared_ptr<int32_t>> live;
  live.try_emplace("x", std::make_shared<int32_t>(4));
  live.try_emplace("y", std::make_shared<int32_t>(-9));
  store->Save("levels", live);
  EXPECT_EQ(store->Backend().Read("levels")->type, "map<string,int>");
  const auto plain = store->Load("levels", OrderedMap<std::string, int32_t>{});
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain.at("x"), 4);
  EXPECT_EQ(plain.at("y"), -9);
  // A string that is not UTF-8 still fails the save, as the tree encoding does.
  EXPECT_THROW(store->Save("name", std::string("\xff")), SaveError);
}

}  // namespace
