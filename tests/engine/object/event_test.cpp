/*
 * Checks how an event treats its listeners when they come, go, fail or destroy it during a raise.
 * Each handler appends to one string, so a single comparison shows both who was called and in what
 * order. A subscription belongs to a listener object and ends with it.
 */
#include "support/engine_test.h"

namespace engine {

class EventRaising : public EngineTest {
public:
    // Public, because a test's class derives from this one and could not name a protected method
    // as &EventRaising::Note.
    void Note(int number) { heard += std::to_string(number); }

protected:
    Event<int> event;
    std::string heard;
};

TEST_F(EventRaising, CallsInOrderAndEndsSubscriptionsWithTheirListeners) {
    auto brief = std::make_unique<Object>();
    event.Add(brief.get(), [this] { heard += "a"; });
    event.Add<EventRaising>(this, &EventRaising::Note);
    // Adding the same method of the same listener again changes nothing, so each raise is heard
    // once; the second Remove below does no harm either.
    event.Add<EventRaising>(this, &EventRaising::Note);
    event.Raise(1);
    brief.reset();
    event.Raise(2);
    event.Remove(this, &EventRaising::Note);
    event.Remove(this, &EventRaising::Note);
    event.Raise(3);
    EXPECT_EQ(heard, "a12");
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventRaising, LetsHandlersChangeAndReenterIt) {
    Object removed;
    event.Add(this, [&](int depth) {
        if (depth > 0) return;
        event.Remove(&removed);
        event.Add<EventRaising>(this, &EventRaising::Note);
        event.Raise(1);
    });
    event.Add(&removed, [this] { heard += "removed"; });
    event.Raise(0);
    // The inner raise reaches the new Note with 1. The outer one neither calls the handler removed
    // meanwhile nor the one just added, or 0 would follow.
    EXPECT_EQ(heard, "1");
}

TEST_F(EventRaising, SurvivesFailingHandlersAndItsOwnDestruction) {
    auto doomed = std::make_unique<Event<>>();
    doomed->Add(this, [] { Fail("careless"); });
    doomed->Add(this, [&] {
        doomed.reset();
        // The handler still reads its captures after destroying the event that held it, so Raise
        // has to keep it alive until it returns.
        heard += "a";
    });
    doomed->Add(this, [this] { heard += "b"; });
    doomed->Raise();
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("careless"));
}

}  // namespace engine
