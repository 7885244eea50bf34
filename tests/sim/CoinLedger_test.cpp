// The soak's books: they must find a change the event lines skipped and a summary or store that
// disagrees, or a soak that balances proves nothing.
#include "sim/CoinLedger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = CoinLedger::Json;

// `value` is the balance after the change and `delta` the change itself, so a sound line has the
// previous balance plus `delta` equal to `value`.
Json Gold(double t, long long value, long long delta) {
    return {{"t", t}, {"event", "gold"}, {"value", value}, {"delta", delta}};
}

// `gold` is the balance the run reports and `stored` the one in its preferences; the books check
// the two separately.
Json Summary(long long gold, long long stored) {
    return {{"t", 9.0}, {"event", "summary"}, {"gold", gold}, {"prefs", {{"gold", stored}}}};
}

struct BooksCase {
    const char* name;
    std::vector<Json> lines;
    const char* problem;  // a part of the first problem; empty: the books balance
};

TEST(CoinLedger, FindsWhatDoesNotAddUp) {
    // The books open at 100. Balanced: 100 + 50 = 150, then 150 - 30 = 120, which the summary and
    // the store repeat. In the second case 150 + 20 is 170, but the line says 220, so 50 came in
    // unseen. With empty preferences the stored gold reads as null, which is a problem and not a
    // zero.
    const BooksCase cases[] = {
        {"balanced", {Gold(1, 150, 50), Gold(2, 120, -30), Summary(120, 120)}, ""},
        {"a change no line shows",
         {Gold(1, 150, 50), Gold(2, 220, 20), Summary(220, 220)},
         "t 2.0: balance 220"},
        {"a summary off the books", {Gold(1, 150, 50), Summary(140, 150)}, "summary's 140"},
        {"a store off the books", {Gold(1, 150, 50), Summary(150, 100)}, "stored 100"},
        {"no change at all", {Summary(100, 100)}, ""},
        {"no gold stored",
         {{{"t", 9.0}, {"event", "summary"}, {"gold", 100}, {"prefs", Json::object()}}},
         "stored null"},
    };
    for (const BooksCase& c : cases) {
        SCOPED_TRACE(c.name);
        CoinLedger books(100);
        for (const Json& line : c.lines) books.Add(line);
        // The summary closes the books even when something in them is wrong.
        EXPECT_TRUE(books.closed());
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(books.problems().empty()) << books.problems().front();
        } else {
            ASSERT_FALSE(books.problems().empty());
            EXPECT_NE(books.problems().front().find(c.problem), std::string::npos)
                << books.problems().front();
        }
    }
}

TEST(CoinLedger, CountsRewardsAndSpendsApart) {
    CoinLedger books(100);
    for (const Json& line : {Gold(1, 150, 50), Gold(2, 120, -30), Gold(3, 190, 70)}) books.Add(line);
    // Rewards are 50 + 70 = 120 and spends are counted as a positive 30, which gives 100 + 120 -
    // 30 = 190. Without a summary line the books stay open.
    EXPECT_EQ(books.rewards(), 120);
    EXPECT_EQ(books.spends(), 30);
    EXPECT_EQ(books.balance(), 190);
    EXPECT_FALSE(books.closed());
}

}  // namespace
