/*
 * Tests DelegateList, which keeps its own copies of object-and-member-function delegates and
 * invokes them in order with one void* parameter. Receiver appends its mark to a shared log and
 * returns a fixed answer, so the log shows which delegates ran and in what order, beside
 * InvokeAll's result. The tests cover an empty list, stopping at the first false, refusing a
 * duplicate object-and-function pair, outliving the caller's delegate, and a delegate added during
 * invocation.
 */
#include "framework/core/portable/Delegate.h"

#include <gtest/gtest.h>

#include <string>

using DIDizozodor::CDelegate;
using DIDizozodor::DelegateList;

namespace {

// Records each call in a shared log and answers what it was told to.
class Receiver {
public:
    Receiver(std::string* log, char mark, bool answer) : log_(log), mark_(mark), answer_(answer) {}
    virtual ~Receiver() = default;

    bool Record(void* param)
    {
        log_->push_back(mark_);
        // A non-null param is read as a C string and appended after the mark, so "a!" shows the
        // parameter reached the callee.
        if (param != nullptr)
            log_->append(static_cast<const char*>(param));
        return answer_;
    }
    bool RecordTwice(void* param)
    {
        log_->push_back(mark_);
        log_->push_back(mark_);
        return answer_;
    }

private:
    std::string* log_;
    char mark_;
    bool answer_;
};

class DerivedOwner : public Receiver {
public:
    using Receiver::Receiver;
};

using ReceiverDelegate = CDelegate<Receiver, Receiver>;

} // namespace

TEST(DelegateList, EmptyListAnswersTrue)
{
    DelegateList list;
    EXPECT_FALSE(list.HasDelegates());
    EXPECT_TRUE(list.InvokeAll(nullptr));
}

TEST(DelegateList, InvokesInOrderAndStopsAtTheFirstFalse)
{
    std::string log;
    Receiver a(&log, 'a', true), b(&log, 'b', false), c(&log, 'c', true);
    DelegateList list;
    ASSERT_TRUE(list.AddDelegate(ReceiverDelegate(&a, &Receiver::Record)));
    ASSERT_TRUE(list.AddDelegate(ReceiverDelegate(&b, &Receiver::Record)));
    ASSERT_TRUE(list.AddDelegate(ReceiverDelegate(&c, &Receiver::Record)));
    EXPECT_TRUE(list.HasDelegates());
    char param[] = "!";
    // a answers true and b false, so c never runs and InvokeAll reports false.
    EXPECT_FALSE(list.InvokeAll(param));
    EXPECT_EQ("a!b!", log);

    DelegateList allTrue;
    ASSERT_TRUE(allTrue.AddDelegate(ReceiverDelegate(&a, &Receiver::Record)));
    ASSERT_TRUE(allTrue.AddDelegate(ReceiverDelegate(&c, &Receiver::Record)));
    log.clear();
    EXPECT_TRUE(allTrue.InvokeAll(nullptr));
    EXPECT_EQ("ac", log);
}

TEST(DelegateList, TakesOneDelegatePerObjectAndFunction)
{
    std::string log;
    Receiver a(&log, 'a', true), b(&log, 'b', true);
    DelegateList list;
    EXPECT_TRUE(list.AddDelegate(ReceiverDelegate(&a, &Receiver::Record)));
    // Only the same object with the same function is a duplicate. The same object with
    // RecordTwice, or another object, is taken, giving "aaab": a once, a twice, then b.
    EXPECT_FALSE(list.AddDelegate(ReceiverDelegate(&a, &Receiver::Record)));
    EXPECT_TRUE(list.AddDelegate(ReceiverDelegate(&a, &Receiver::RecordTwice)));
    EXPECT_TRUE(list.AddDelegate(ReceiverDelegate(&b, &Receiver::Record)));
    EXPECT_TRUE(list.InvokeAll(nullptr));
    EXPECT_EQ("aaab", log);
}

TEST(DelegateList, OwnsCopiesSoTheCallersDelegateMayGo)
{
    std::string log;
    DerivedOwner owner(&log, 'o', true);
    DelegateList list;
    {
        // The delegate is typed by the derived class but calls a base member, and it is destroyed
        // before the list invokes its copy.
        CDelegate<DerivedOwner, Receiver> local(&owner, &Receiver::Record);
        ASSERT_TRUE(list.AddDelegate(local));
    }
    EXPECT_TRUE(list.InvokeAll(nullptr));
    EXPECT_EQ("o", log);
}

namespace {

// Adds a second delegate to the list it sits in the first time it runs.
class Grower {
public:
    Grower(DelegateList* list, std::string* log) : list_(list), log_(log), tail_(log, 't', true) {}
    bool Grow(void*)
    {
        log_->push_back('g');
        (void)list_->AddDelegate(ReceiverDelegate(&tail_, &Receiver::Record));
        return true;
    }

private:
    DelegateList* list_;
    std::string* log_;
    Receiver tail_;
};

} // namespace

TEST(DelegateList, DelegateAddedDuringInvocationRunsToo)
{
    std::string log;
    DelegateList list;
    Grower grower(&list, &log);
    ASSERT_TRUE(list.AddDelegate(CDelegate<Grower, Grower>(&grower, &Grower::Grow)));
    EXPECT_TRUE(list.InvokeAll(nullptr));
    // "gt" shows the delegate added by Grow ran in the same InvokeAll call.
    EXPECT_EQ("gt", log);
}
