#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Names one handler of one event, for removing it later. Ids are unique across all events, so a token
// passed to the wrong event removes nothing. A default-constructed token names no handler.
struct Connection {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Connection&, const Connection&) = default;
};

namespace detail {
inline uint64_t NextConnectionId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

// A list of handlers called in the order they were added.
//
// Contract while raising: the raise calls exactly the handlers present when it began. Handlers added
// or removed by a handler (or RemoveAll) take effect from the next raise; a handler removed mid-raise
// that has not been reached yet is still called this time. A handler may raise the same event again,
// and may even destroy the event: the running raise holds its own copy of the list.
//
// The list is copy-on-write, so Raise never allocates; adding and removing (rare, at set-up) do.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // An empty handler is ignored and yields an empty Connection, so a raise never hits
    // std::bad_function_call.
    Connection operator+=(Handler handler) {
        if (!handler) return {};
        Connection connection{detail::NextConnectionId()};
        auto next = std::make_shared<List>(handlers ? *handlers : List{});
        next->push_back({connection.id, std::move(handler)});
        handlers = std::move(next);
        return connection;
    }

    // Removing a handler that is already gone (or never belonged here) does nothing.
    void operator-=(Connection connection) {
        if (!handlers || !connection) return;
        auto next = std::make_shared<List>();
        next->reserve(handlers->size());
        for (const Slot& slot : *handlers) {
            if (slot.id != connection.id) next->push_back(slot);
        }
        if (next->size() == handlers->size()) return;
        handlers = next->empty() ? nullptr : std::move(next);
    }

    void RemoveAll() { handlers.reset(); }

    size_t HandlerCount() const { return handlers ? handlers->size() : 0; }

    // Arguments go to each handler as lvalues, so no handler can move from them before the next one.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Slot& slot : *snapshot) slot.handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Slot>;

    std::shared_ptr<const List> handlers;
};

}  // namespace platform
