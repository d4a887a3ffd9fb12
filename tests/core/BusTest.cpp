/*
 * Posts messages to bound receivers and checks who hears them, in which order and how often.
 * Tracers append a mark to one trace string, so the string is the order of delivery. The bus does
 * not keep a listener alive, so a test has to hold the returned pointer for as long as it should
 * hear. The last tests leave delivery and look at the payload's type check and the server clock.
 */
#include "Listener.h"
#include "core/Messaging.h"
#include "core/bus/Receiver.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

constexpr int kOuter = -9001;
constexpr int kInner = -9002;

class BusTest : public EngineTest {
protected:
    std::shared_ptr<Listener> Tracer(int what, const std::string& mark) {
        return Listener::Bind(what, [this, mark](const Message&) { trace += mark; });
    }

    std::string trace;
};

TEST_F(BusTest, TheNewestBindingHearsFirstAndOnlyWhileItIsBoundValidAndAlive) {
    const auto a = Tracer(kOuter, "a");
    const auto b = Tracer(kOuter, "b");
    auto c = Tracer(kOuter, "c");
    const auto other = Tracer(kInner, "x");
    // Binding the same listener again adds a second entry with its own id, so a is called twice:
    // newest first gives a, c, b and then a again.
    const int second = GameMain::Instance().bindToMessage(a);
    PostToClient(kOuter);
    EXPECT_EQ(std::exchange(trace, ""), "acba");

    // Three bindings are silenced in three ways, by id, by the listener's own flag and by its
    // destruction, which leaves just the first binding of a.
    GameMain::Instance().unbindToMessage(second);
    b->isValid = false;
    c.reset();
    PostToClient(kOuter);
    EXPECT_EQ(std::exchange(trace, ""), "a");

    // Validity is asked at every post, so an invalid listener is passed over and not removed.
    b->isValid = true;
    PostToClient(kOuter);
    EXPECT_EQ(trace, "ba");
    // The freed id is not given out again.
    EXPECT_EQ(Tracer(kOuter, "d")->id, second + 1);
}

TEST_F(BusTest, ANestedPostThatBindsAndUnbindsLeavesTheOuterOneExactlyOnce) {
    const auto oldest = Tracer(kOuter, "o");
    const auto removed = Tracer(kOuter, "r");
    const auto middle = Tracer(kOuter, "m");
    // Declared outside the handler so that the new listeners outlive it; otherwise L would be
    // missing because it had died, and not because it was bound too late.
    std::shared_ptr<Listener> lateOuter;
    std::shared_ptr<Listener> lateInner;
    const auto meddler = Listener::Bind(kOuter, [&](const Message&) {
        GameMain::Instance().unbindToMessage(removed->id);
        lateOuter = Tracer(kOuter, "L");
        lateInner = Tracer(kInner, "i");
        PostToClient(kInner);
    });
    const auto newest = Tracer(kOuter, "n");

    PostToClient(kOuter);
    // n runs first, then the meddler, whose inner post reaches i before the outer one resumes with
    // m and o. The removed r is skipped, and L was bound too late for this post.
    EXPECT_EQ(trace, "nimo");
}

struct Owner : Tracked {
    struct BaseProcesser : Receiver<Owner> {
        HandlerTable Handlers() override { return {BIND_TO_MESSAGE(kOuter, Inherited)}; }
        void Inherited(const Message&) { owner->trace += "inherited"; }
    };
    struct BindProcesser : BaseProcesser {
        HandlerTable Handlers() override {
            // Own handlers are listed before the inherited ones and run in that order.
            return WithInherited(
                {BIND_TO_MESSAGE(kOuter, Fail), BIND_TO_MESSAGE(kOuter, FailOddly), BIND_TO_MESSAGE(kOuter, Leave)},
                BaseProcesser::Handlers());
        }
        void Fail(const Message&) { throw std::out_of_range("too far"); }
        // Not every error is a std::exception.
        void FailOddly(const Message&) { throw 7; }
        void Leave(const Message&) {
            // Unbinding here must not destroy the receiver at once: owner is read on the next
            // line, and the inherited handler has still to run for this message.
            owner->binding.Unbind();
            owner->trace += "own ";
        }
    };

    MessageBinding binding;
    std::string trace;
};

TEST_F(BusTest, AReceiversHandlersAllRunThoughOneFailsAndOneDropsIt) {
    Owner owner;
    owner.binding.Bind<Owner::BindProcesser>(owner);
    PostToClient(kOuter);
    PostToClient(kOuter);

    // Two posts, but one mark and one error of each kind, since the second post finds nothing
    // bound.
    EXPECT_EQ(owner.trace, "own inherited");
    EXPECT_EQ(errors.Take("std::out_of_range/ntoo far"), 1);
    EXPECT_EQ(errors.Take("BindProcesser> Call Method<Fail> Message Number:-9001  Faild"), 1);
    EXPECT_EQ(errors.Take("int/n"), 1);
    EXPECT_EQ(errors.Take("BindProcesser> Call Method<FailOddly> Message Number:-9001  Faild"), 1);
}

TEST_F(BusTest, ABindingThatOutlivesItsBusLeavesTheNextBusAlone) {
    Owner owner;
    owner.binding.Bind<Owner::BindProcesser>(owner);
    const int staleId = owner.binding.Id();
    RestartEngine();

    const auto listener = Tracer(kOuter, "heard");
    // The test has meaning only if the ids collide, as the late Unbind could not hit the new
    // listener otherwise.
    ASSERT_EQ(listener->id, staleId);
    owner.binding.Unbind();
    PostToClient(kOuter);
    EXPECT_EQ(trace, "heard");
}

TEST_F(BusTest, APayloadIsSharedAndIsReadOnlyAsItsOwnType) {
    const auto record = std::make_shared<std::string>("fish");
    const Message msg = MessageFactory::CreateMessage(kOuter, 3, Payload(record));

    // The same address proves that the text was not copied.
    EXPECT_EQ(&msg.obj.As<std::string>(), record.get());
    EXPECT_THROW(msg.obj.As<int>(), std::invalid_argument);
    EXPECT_THROW(MessageFactory::CreateMessage(kOuter).Reply(), std::invalid_argument);
}

TEST_F(BusTest, TheServerClockCountsFromItsLastSettingAndIgnoresABadOne) {
    GameMain& main = GameMain::Instance();
    main.SetServierTime("2020-03-09 08:00:00");
    RunSeconds(1.5);
    main.SetServierTime("2020-03-09 10:00:00");
    EXPECT_THROW(main.SetServierTime("soon"), std::invalid_argument);
    RunSeconds(3);
    // The count restarts at the second setting, so the earlier 1.5 seconds are gone: 10:00:00 plus
    // 3, where carrying them over would give 10:00:04.
    EXPECT_EQ(FormatDateTime(main.ServerTime()), "2020-03-09 10:00:03");
}

}  // namespace
}  // namespace marlune
