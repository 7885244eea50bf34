/*
 * Checks a session's coin lines one by one against a running balance, totals gains and losses
 * apart, and holds the summary against those totals. Other events are passed over, and a mismatch
 * is noted rather than stopping the count.
 */
#include "sim/CoinLedger.h"

void CoinLedger::Add(const Json& event) {
    const std::string name = event.value("event", "");
    if (name == "gold") {
        const long long delta = event.at("delta").get<long long>();
        const long long value = event.at("value").get<long long>();
        (delta >= 0 ? rewards_ : spends_) += delta >= 0 ? delta : -delta;
        if (value != balance_ + delta)
            Problem(event, "balance " + std::to_string(value) + " after " + std::to_string(balance_) +
                               " and " + std::to_string(delta));
        // The line's own value is carried on, so one bad line is reported once: from 100, a delta
        // of 50 with value 160 is noted, and the next line is judged from 160.
        balance_ = value;
    } else if (name == "summary") {
        closed_ = true;
        const long long books = start_ + rewards_ - spends_;
        if (event.at("gold").get<long long>() != books)
            Problem(event, "the summary's " + event.at("gold").dump() + " coins, the books " +
                               std::to_string(books));
        const Json& prefs = event.at("prefs");
        if (!prefs.contains("gold") || prefs.at("gold").get<long long>() != books)
            Problem(event, "stored " + prefs.value("gold", Json()).dump() + " coins, the books " +
                               std::to_string(books));
    }
}

void CoinLedger::Problem(const Json& event, const std::string& what) {
    problems_.push_back("t " + event.value("t", Json()).dump() + ": " + what);
}
