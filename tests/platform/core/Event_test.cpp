/*
 * Checks how an event adds, calls and removes handlers, above all when the list changes while it
 * is being raised. Most tests let handlers append a word to a local list and compare the whole
 * list, so order, repeats and missing calls all show. Removal goes through the connection that
 * adding a handler returns, or through a scoped connection that removes its handler when it goes
 * out of scope. The later tests cover handlers that remove themselves, raise again or destroy the
 * event, and then copies.
 */
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// Takes the name by value so that append works on its own copy: Tag("a", 1) gives "a1".
std::string Tag(std::string name, int n) {
    return name.append(std::to_string(n));
}

TEST(EventTest, RaisingWithoutHandlersDoesNothing) {
    Event<int> never_connected;
    never_connected.Raise(1);
    never_connected(2);

    // Having had a handler and lost it is a different state from never having had one, so both are
    // raised.
    Event<int> emptied;
    int calls = 0;
    emptied += [&](int) { ++calls; };
    emptied.RemoveAll();
    emptied.Raise(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(emptied.HandlerCount(), 0u);
}

TEST(EventTest, CallsEveryHandlerInOrderWithTheArguments) {
    Event<int, const std::string&> event;
    Calls calls;
    event += [&](int n, const std::string& s) { calls.push_back(Tag("a", n) + s); };
    event += [&](int n, const std::string& s) { calls.push_back(Tag("b", n) + s); };
    EXPECT_EQ(event.HandlerCount(), 2u);

    event.Raise(1, "x");
    event(2, "y");
    EXPECT_EQ(calls, (Calls{"a1x", "b1x", "a2y", "b2y"}));
}

TEST(EventTest, RemovingTakesOutOnlyThatHandler) {
    Event<> event;
    Event<> other;
    Calls calls;
    const Connection a = event += [&] { calls.push_back("a"); };
    const Connection b = event += [&] { calls.push_back("b"); };
    const Connection c = event += [&] { calls.push_back("c"); };
    const Connection foreign = other += [] {};
    EXPECT_TRUE(a && b && c);
    EXPECT_NE(a, b);

    // The foreign connection is the first one made on its event, just as a is here, so matching by
    // position alone would wrongly remove a.
    event -= b;
    event -= b;        // already gone
    event -= foreign;  // belongs to another event
    event -= Connection{};
    EXPECT_EQ(event.HandlerCount(), 2u);
    EXPECT_EQ(other.HandlerCount(), 1u);
    event.Raise();
    EXPECT_EQ(calls, (Calls{"a", "c"}));

    event -= a;
    event -= c;
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, EmptyHandlerIsIgnored) {
    Event<int> event;
    // Calling an empty std::function throws std::bad_function_call, so the raise below would throw
    // if this one had been stored.
    const Connection connection = event += std::function<void(int)>{};
    EXPECT_FALSE(connection);
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Raise(1);
}

// Each case changes the list from inside the first handler; the raise in progress must still see the
// list as it was, and the next raise the changed one.
TEST(EventTest, ChangesDuringARaiseTakeEffectNextRaise) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the event, the
        // connection and the list are passed in.
        void (*change)(Event<>& event, Connection second, Calls& calls);
        Calls first_raise, second_raise;
    };
    const std::vector<Case> table = {
        {"remove a later handler", [](Event<>& event, Connection second, Calls&) { event -= second; },
         Calls{"first", "second"}, Calls{"first"}},
        {"add a handler",
         [](Event<>& event, Connection, Calls& calls) { event += [&calls] { calls.push_back("added"); }; },
         Calls{"first", "second"}, Calls{"first", "second", "added"}},
        {"remove all", [](Event<>& event, Connection, Calls&) { event.RemoveAll(); },
         Calls{"first", "second"}, Calls{}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Event<> event;
        Calls calls;
        // Declared before the first handler, which captures it by reference, and filled in once
        // the second handler is added. It must be set before the first raise.
        Connection second;
        // Limits each case to one change, made in the first raise.
        bool changed = false;
        event += [&] {
            calls.push_back("first");
            if (!changed) {
                changed = true;
                c.change(event, second, calls);
            }
        };
        second = event += [&] { calls.push_back("second"); };

        event.Raise();
        EXPECT_EQ(calls, c.first_raise);
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, c.second_raise);
    }
}

TEST(EventTest, HandlerCanRemoveItselfAndStillUseItsCaptures) {
    Event<> event;
    Calls calls;
    // Captured by reference because the connection exists only after the handler has been added.
    Connection self;
    auto label = std::make_shared<std::string>("once");
    self = event += [&, label] {
        event -= self;
        // The handler's own state must outlive its removal until it returns.
        calls.push_back(*label);
    };
    // Leaves the handler's copy as the only owner of the string, so freeing the handler during its
    // own call would leave label dangling.
    label.reset();
    event += [&] { calls.push_back("after"); };

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"once", "after", "after"}));
}

TEST(EventTest, HandlerCanRaiseTheSameEventAgain) {
    Event<int> event;
    Calls calls;
    event += [&](int depth) {
        calls.push_back(Tag("a", depth));
        if (depth < 2) event.Raise(depth + 1);
    };
    event += [&](int depth) { calls.push_back(Tag("b", depth)); };

    // The inner raise finishes before the outer one goes on: a0 raises 1, a1 raises 2, a2 stops
    // there, then b2, b1 and b0 run as the raises return.
    event.Raise(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1", "a2", "b2", "b1", "b0"}));
}

TEST(EventTest, HandlerCanDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<>>();
    Calls calls;
    *event += [&] {
        calls.push_back("destroy");
        event.reset();
    };
    *event += [&] { calls.push_back("still called"); };

    // The first handler deletes the event while this call is still running, so the rest of the
    // raise cannot depend on the event's own members.
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, (Calls{"destroy", "still called"}));
}

// A subscriber keeps its scoped connection as a member: when it goes (or moves its connection on, or
// disconnects), its handler leaves the event; an event that went first is not touched.
TEST(EventTest, ScopedConnectionRemovesItsHandlerWhenItGoes) {
    Event<> event;
    Calls calls;
    {
        ScopedConnection scoped = event.Connect([&] { calls.push_back("scoped"); });
        event += [&] { calls.push_back("plain"); };
        EXPECT_TRUE(scoped);
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, (Calls{"scoped", "plain", "plain"}));

    ScopedConnection moved = event.Connect([&] { calls.push_back("moved"); });
    ScopedConnection target = std::move(moved);
    EXPECT_FALSE(moved);
    // Two handlers are connected here, the plain one and the one target now holds; assigning over
    // the moved-from connection must leave both.
    moved = ScopedConnection();  // the moved-from connection no longer owns the handler
    EXPECT_EQ(event.HandlerCount(), 2u);
    target = event.Connect([] {});  // replacing a connection removes the handler it held
    EXPECT_EQ(event.HandlerCount(), 2u);
    target.Disconnect();
    EXPECT_EQ(event.HandlerCount(), 1u);

    // Declared outside the block so that the event is destroyed first; disconnecting afterwards
    // must do nothing.
    ScopedConnection outlives;
    {
        Event<int> gone_first;
        outlives = gone_first.Connect([](int) {});
    }
    EXPECT_FALSE(outlives);
    outlives.Disconnect();
}

// A copied event starts with the same handlers, but a scoped connection made on one leaves the other.
TEST(EventTest, CopyIsAnEventOfItsOwn) {
    Event<> original;
    Calls calls;
    ScopedConnection scoped = original.Connect([&] { calls.push_back("scoped"); });
    Event<> copy = original;
    scoped.Disconnect();
    original.Raise();
    copy.Raise();
    // The single entry comes from the copy, since the original had lost its handler before it was
    // raised.
    EXPECT_EQ(calls, (Calls{"scoped"}));
    EXPECT_EQ(original.HandlerCount(), 0u);
    EXPECT_EQ(copy.HandlerCount(), 1u);
}

}  // namespace
}  // namespace platform
