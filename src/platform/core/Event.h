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

// A connection that removes its handler when it goes: a subscriber keeps it as a member, so its
// handlers leave with it and no event ever calls into a destroyed subscriber. It does not keep the
// event alive; an event that goes first leaves nothing to remove. Move-only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<void> event, void (*remove)(void* event, Connection),
                     Connection connection)
        : event_(std::move(event)), remove_(remove), connection_(connection) {}
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            event_ = std::move(other.event_);
            remove_ = std::exchange(other.remove_, nullptr);
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<void> event = event_.lock(); event && remove_) remove_(event.get(), connection_);
        event_.reset();
        remove_ = nullptr;
        connection_ = {};
    }
    explicit operator bool() const { return static_cast<bool>(connection_) && !event_.expired(); }

private:
    std::weak_ptr<void> event_;
    void (*remove_)(void*, Connection) = nullptr;
    Connection connection_;
};

namespace detail {
inline uint64_t NextConnectionId() {
    // Process-wide: ids unique across every world's events, handed out atomically.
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
// The list is copy-on-write, so Raise never allocates; adding and removing (rare, at set-up) do. A
// copy of an event starts with the same handlers but is an event of its own: removing from one, or
// a scoped connection of one, leaves the other alone.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        if (this != &other) {
            const std::shared_ptr<const List> list = other.Snapshot();
            state_ = list ? std::make_shared<State>(State{list}) : nullptr;
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // An empty handler is ignored and yields an empty Connection, so a raise never hits
    // std::bad_function_call.
    Connection operator+=(Handler handler) {
        if (!handler) return {};
        Connection connection{detail::NextConnectionId()};
        if (!state_) state_ = std::make_shared<State>();
        auto next = std::make_shared<List>(state_->list ? *state_->list : List{});
        next->push_back({connection.id, std::move(handler)});
        state_->list = std::move(next);
        return connection;
    }

    // Adds a handler that is removed when the returned connection goes (see ScopedConnection).
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        const Connection connection = *this += std::move(handler);
        if (!connection) return {};
        return ScopedConnection(state_, &Event::RemoveFrom, connection);
    }

    // Removing a handler that is already gone (or never belonged here) does nothing.
    void operator-=(Connection connection) {
        if (state_) Remove(*state_, connection);
    }

    void RemoveAll() {
        if (state_) state_->list.reset();
    }

    size_t HandlerCount() const {
        const std::shared_ptr<const List> list = Snapshot();
        return list ? list->size() : 0;
    }

    // Arguments go to each handler as lvalues, so no handler can move from them before the next one.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = Snapshot();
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
    // Shared with the scoped connections (weakly), so they can tell whether the event still exists.
    struct State {
        std::shared_ptr<const List> list;
    };

    std::shared_ptr<const List> Snapshot() const { return state_ ? state_->list : nullptr; }

    static void Remove(State& state, Connection connection) {
        if (!state.list || !connection) return;
        auto next = std::make_shared<List>();
        next->reserve(state.list->size());
        for (const Slot& slot : *state.list) {
            if (slot.id != connection.id) next->push_back(slot);
        }
        if (next->size() == state.list->size()) return;
        state.list = next->empty() ? nullptr : std::move(next);
    }
    static void RemoveFrom(void* state, Connection connection) {
        Remove(*static_cast<State*>(state), connection);
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
