#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Keeps the books of a session from its event lines: every "gold" line must carry the balance before
// it plus its delta, and the summary's balance, and the "gold" it says is stored, must be the start
// balance plus every reward minus every spend.
class CoinLedger {
public:
    using Json = nlohmann::ordered_json;

    explicit CoinLedger(long long start) : start_(start), balance_(start) {}

    // Every event line in order, the summary last.
    void Add(const Json& event);

    long long start() const { return start_; }
    long long rewards() const { return rewards_; }
    long long spends() const { return spends_; }
    // The balance the lines so far come to.
    long long balance() const { return balance_; }
    // True once the summary has been added.
    bool closed() const { return closed_; }
    // What did not add up, one line each, with the time of the line.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Problem(const Json& event, const std::string& what);

    long long start_;
    long long balance_;
    long long rewards_ = 0;
    long long spends_ = 0;
    bool closed_ = false;
    std::vector<std::string> problems_;
};
