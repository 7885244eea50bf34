// The contract every settings store keeps. Each test runs against MemoryPrefs and SqlitePrefs; for the
// SQLite store Reopen() closes the file and opens it again, so answers must come from disk.
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace platform {
namespace {
using prefs_test::LogCapture;
using prefs_test::ScratchDir;
using namespace std::string_literals;

using Value = std::variant<int, float, std::string>;

std::string Describe(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
    // Gives the size and not the text, since one of the cases is 200000 characters long.
    return "string of " + std::to_string(std::get<std::string>(value).size()) + " bytes";
}

void Write(PrefsStore& store, const std::string& key, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The exact type picks the setter, so no value reaches a setter of another kind
            // through an implicit conversion.
            if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
        },
        value);
}

// Reads the key with the kind of `expected`; the default given can never be mistaken for the value.
void ExpectStored(const PrefsStore& store, const std::string& key, const Value& expected) {
    SCOPED_TRACE("key \"" + key + "\", " + Describe(expected));
    EXPECT_TRUE(store.HasKey(key));
    if (const int* i = std::get_if<int>(&expected)) {
        // The default moves out of the way: if 42 is expected, 43 is passed, so getting the
        // default back cannot pass as a stored 42.
        EXPECT_EQ(store.GetInt(key, *i == 42 ? 43 : 42), *i);
    } else if (const float* f = std::get_if<float>(&expected)) {
        const float got = store.GetFloat(key, 42.0f);
        // NaN is not equal to itself, and only the fact that it is a NaN is required, not its
        // exact bits.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else {
            // Bitwise, so -0.0 and the smallest subnormal must come back exactly.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(*f)) << got;
        }
    } else {
        EXPECT_EQ(store.GetString(key, "<default>"), std::get<std::string>(expected));
    }
}

template <typename Store>
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }

    void Reopen() {
        if constexpr (std::is_same_v<Store, SqlitePrefs>) {
            // The old store has to go first, so that the file is closed before it is opened again.
            store.reset();
            store = SqlitePrefs::Open(scratch.Path() / "prefs.sqlite");
            // A null store is how a failed Open shows.
            ASSERT_NE(store, nullptr);
        } else if (!store) {
            // A memory store has nothing to reload from, so it is made once and kept; replacing it
            // on Reopen would lose the entries the tests expect to find.
            store = std::make_unique<MemoryPrefs>();
        }
    }

    // Members are destroyed in reverse order: the store goes first, while the log still catches
    // what it writes on closing and the scratch directory object still exists.
    ScratchDir scratch;
    LogCapture log;
    std::unique_ptr<PrefsStore> store;
};

using StoreTypes = ::testing::Types<MemoryPrefs, SqlitePrefs>;
// GoogleTest asks GetName for the suffix of each typed suite, so results read Sqlite or Memory
// instead of an index.
class StoreNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, SqlitePrefs> ? "Sqlite" : "Memory";
    }
};
TYPED_TEST_SUITE(PrefsStoreTest, StoreTypes, StoreNames);

TYPED_TEST(PrefsStoreTest, MissingKeysReadAsTheDefault) {
    // In a typed test the fixture is a dependent base class, so its members are only found through
    // `this->`.
    PrefsStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("never written"));
    EXPECT_EQ(store.GetInt("never written", -7), -7);
    EXPECT_EQ(store.GetFloat("never written", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("never written", "fallback"), "fallback");
}

TYPED_TEST(PrefsStoreTest, EveryKindRoundTripsExactly) {
    // The literal decides the kind: 0 is an int, 0.0f a float, and the s suffix makes a
    // std::string. The suffix also keeps what follows a nul: "nul\0inside"s has 10 bytes, where a
    // plain literal would stop after 3.
    const std::vector<Value> cases = {
        0,
        1,
        -1,
        INT_MAX,
        INT_MIN,
        0.0f,
        -0.0f,
        1.0f,  // a whole number must stay a float, not turn into an int entry
        0.1f,
        -3.25e7f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        ""s,
        "Moscow Metro"s,
        "  padded  "s,
        "Станция «Парк культуры» 🚇"s,
        "nul\0inside"s,
        "123"s,  // text that looks like numbers must not be converted
        "1.5"s,
        "'); DROP TABLE prefs; --"s,
        std::string(200000, 'x'),
    };
    // Everything is written before anything is read, so a write that disturbs another entry shows
    // up too.
    for (size_t i = 0; i < cases.size(); ++i) Write(*this->store, "case " + std::to_string(i), cases[i]);

    for (const char* when : {"as written", "after reopening"}) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < cases.size(); ++i)
            ExpectStored(*this->store, "case " + std::to_string(i), cases[i]);
        // The first pass reads through the store that did the writing; this makes the second pass
        // read from a reopened one.
        this->Reopen();
    }
}

TYPED_TEST(PrefsStoreTest, ReadingAnotherKindGivesTheDefault) {
    // Zeros and the empty string are included because a store must not take them for a missing
    // entry.
    const std::vector<Value> cases = {7, 0, 1.0f, 0.0f, "12"s, "1.5"s, ""s};
    for (const Value& value : cases) {
        SCOPED_TRACE(Describe(value));
        // The same key is used for each case, so every round also replaces an entry, often one of
        // another kind.
        Write(*this->store, "mixed", value);
        this->Reopen();
        PrefsStore& reopened = *this->store;
        EXPECT_TRUE(reopened.HasKey("mixed"));
        if (!std::holds_alternative<int>(value)) {
            // The defaults are values that no conversion of these cases would give: "12" read as a
            // number would be 12, not -99.
            EXPECT_EQ(reopened.GetInt("mixed", -99), -99);
        }
        if (!std::holds_alternative<float>(value)) {
            EXPECT_EQ(reopened.GetFloat("mixed", -9.5f), -9.5f);
        }
        if (!std::holds_alternative<std::string>(value)) {
            EXPECT_EQ(reopened.GetString("mixed", "def"), "def");
        }
        // Reading with the wrong kind must leave the entry as it was.
        ExpectStored(reopened, "mixed", value);
    }
}

TYPED_TEST(PrefsStoreTest, KeysAreKeptByteForByte) {
    // Near-identical keys sit side by side so that any trimming, case folding or pattern matching merges
    // two of them and one reads back the other's value.
    const std::vector<std::string> keys = {
        "first time",
        "first_time",
        "first  time",
        "firsttime",
        "First Time",
        "first time ",
        " first time",
        "",
        " ",
        "%",
        "_",
        "'",
        "\"",
        "Ключ с пробелом",
        "鉄道 の 設定",
        "🚇 metro",
        "e\u0301",
        "\u00e9",
        "nul\0one"s,
        "nul\0two"s,
        "Line_1_Best",
        "line_1_best",
    };
    // Each key gets its own number, 100 for the first, 101 for the second and so on. If two keys
    // were merged, the later write would win and the earlier key would read back wrong.
    for (size_t i = 0; i < keys.size(); ++i) this->store->SetInt(keys[i], static_cast<int>(i) + 100);
    this->Reopen();
    for (size_t i = 0; i < keys.size(); ++i) ExpectStored(*this->store, keys[i], static_cast<int>(i) + 100);
    // Neither key was written. The first would be found if trailing spaces were ignored, the
    // second if keys were cut at the nul byte.
    EXPECT_FALSE(this->store->HasKey("first time  "));
    EXPECT_FALSE(this->store->HasKey("nul"));
}

TYPED_TEST(PrefsStoreTest, WritingAnotherKindReplacesTheEntry) {
    PrefsStore& store = *this->store;
    store.SetInt("slot", 5);
    store.SetString("slot", "five");
    // The integer is gone, not kept beside the string: one key holds one entry of one kind.
    EXPECT_EQ(store.GetInt("slot", -1), -1);
    EXPECT_EQ(store.GetString("slot", ""), "five");
    store.SetFloat("slot", 5.5f);
    this->Reopen();
    // Goes through this->store again, because for SQLite Reopen destroys the object that the local
    // reference was bound to.
    EXPECT_EQ(this->store->GetString("slot", "gone"), "gone");
    EXPECT_EQ(this->store->GetFloat("slot", 0.0f), 5.5f);
}

TYPED_TEST(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PrefsStore& store = *this->store;
    store.SetInt("Money", 300);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "Driver");
    store.DeleteKey("Volume");
    store.DeleteKey("not there");  // deleting a missing key is harmless
    this->Reopen();
    // A new reference is needed here, since the one taken at the top does not survive Reopen in
    // the SQLite case.
    PrefsStore& reopened = *this->store;
    EXPECT_FALSE(reopened.HasKey("Volume"));
    EXPECT_EQ(reopened.GetFloat("Volume", 1.0f), 1.0f);
    ExpectStored(reopened, "Money", 300);
    ExpectStored(reopened, "Name", "Driver"s);
}

TYPED_TEST(PrefsStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    PrefsStore& store = *this->store;
    for (int i = 0; i < 20; ++i) store.SetInt("key " + std::to_string(i), i);
    store.DeleteAll();
    store.Save();
    // Reopening shows that the entries are gone from disk as well, not just from the open store.
    this->Reopen();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(this->store->HasKey("key " + std::to_string(i))) << i;
    // Writing again shows that DeleteAll removes the entries but leaves the store itself in
    // working order.
    this->store->SetString("after", "still works");
    this->Reopen();
    ExpectStored(*this->store, "after", "still works"s);
}

TYPED_TEST(PrefsStoreTest, NormalUseLogsNothing) {
    PrefsStore& store = *this->store;
    store.SetInt("a", 1);
    // Reads an int entry as a float on purpose: a mismatch of kind gives the default and is no
    // reason for a warning.
    store.GetFloat("a", 0.0f);
    store.DeleteKey("a");
    store.Save();
    // The capture is constructed before SetUp opens the store, so messages from opening it would
    // count here too.
    EXPECT_TRUE(this->log.Lines(LogLevel::Error).empty());
    EXPECT_TRUE(this->log.Lines(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace platform
