// The layout builder on layout text: tags to views, the application's tags through the
// callback, children before attributes, class defaults before the element's own attributes,
// what a level answers, and the layouts that must not load as empty windows.

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

#include "framework/views/BaseView.h"
#include "framework/views/OptionView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/LayoutTestViews.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::AppliedAttribute;
using HostTest::HostTestWindow;
using HostTest::ProbeViewFactory;
using HostTest::RecordingContainer;
using HostTest::RecordingView;

namespace {

// Tests that feed layout text to XMLLayoutBuilder and check the views it answers, the tags it
// hands to the probe factory and the views that factory saw made or deleted. Before each test the
// fixture creates a hidden test window and attaches its host to it, so builds given that host run
// against an attached host. Build creates a fresh builder for each call, passes the probe factory
// and the host, and keeps the document's last error message for the test to read. Most tests read
// the factory's records (offered tags, made and deleted counts) alongside the tree.
class LayoutBuilderTest : public ::testing::Test {
protected:
    // ASSERT_NE inside SetUp ends the test before its body if the window cannot be made; the host
    // is attached only after creation because AttachWindow needs the handle.
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
    }

    // Builds `text` with the probe factory, no parent; the test owns the answer.
    std::unique_ptr<BaseView> Build(const wchar_t* text, ViewHost* onHost = nullptr)
    {
        // A new builder on every call means the error read below belongs to this text alone.
        XMLLayoutBuilder builder;
        std::unique_ptr<BaseView> view(builder.LoadLayout(text, &factory, onHost != nullptr ? onHost : &host));
        // Read while the builder is still alive; an empty message after a failed load would break
        // ATextWithoutAnyElementFailsToLoad.
        lastError = builder.Document().LastErrorMessage();
        return view;
    }

    // Declared before window because window is constructed with a reference to host, and members
    // are initialised in declaration order.
    ViewHost host;
    HostTestWindow window{host};
    // Shared by every Build in a test, so a loop that checks its records must clear or account for
    // earlier cases.
    ProbeViewFactory factory;
    // Overwritten by each Build, so it holds only the most recent text's message.
    std::wstring lastError;
};

// Answers null for a null view as well as for a view without the container interface; callers
// dereference the answer unchecked.
IViewContainer* ContainerOf(BaseView* view)
{
    return view != nullptr ? static_cast<IViewContainer*>(view->QueryViewInterface(ViewInterfaceName::kIContainer))
                           : nullptr;
}

} // namespace

// The outer Window element only wraps the tree, so the answer is its first child. A built-in tag
// matches in any case, while a tag the table lacks reaches the factory exactly as written, such as
// "pRoBe".
TEST_F(LayoutBuilderTest, BuiltInTagsIgnoreCaseAndOthersGoToTheCallbackAsWritten)
{
    // A null typeName means no view is expected; a null offered means the factory must not be
    // asked at all.
    struct Case { const wchar_t* text; const wchar_t* typeName; const wchar_t* offered; };
    const Case kCases[] = {
        {L"<Window><Control/></Window>", ViewTypeName::kBaseView, nullptr},
        {L"<Window><CONTROL/></Window>", ViewTypeName::kBaseView, nullptr},
        {L"<window><control /></window>", ViewTypeName::kBaseView, nullptr},
        {L"<Window><pRoBe/></Window>", ViewTypeName::kBaseView, L"pRoBe"},
        {L"<Window><Label/></Window>", ViewTypeName::kLabelView, nullptr},
        {L"<Window><text/></Window>", ViewTypeName::kTextView, nullptr},
        {L"<Window><Button/></Window>", ViewTypeName::kButtonView, nullptr},
        {L"<Window><Option/></Window>", ViewTypeName::kOptionView, nullptr},
        {L"<Window><CheckBox/></Window>", ViewTypeName::kCheckBoxView, nullptr},
        {L"<Window><Progress/></Window>", ViewTypeName::kProgressBarView, nullptr},
        {L"<Window><SLIDER/></Window>", ViewTypeName::kSliderView, nullptr},
        {L"<Window><scrollbar/></Window>", ViewTypeName::kScrollBarView, nullptr},
        {L"<Window><TileLayout/></Window>", ViewTypeName::kTileLayout, nullptr},
        // Tags of views built later reach the callback until they join the table.
        {L"<Window><gifanim/></Window>", nullptr, L"gifanim"},
        {L"<Window><KVOption/></Window>", nullptr, L"KVOption"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.offered);
        // Cleared per case because the factory outlives the loop.
        factory.offered.clear();
        const std::unique_ptr<BaseView> view = Build(c.text);
        // The probe factory declines these names, so the level builds nothing and the answer is
        // null.
        if (c.typeName == nullptr) {
            EXPECT_EQ(nullptr, view.get());
        } else {
            ASSERT_NE(nullptr, view.get()) << lastError;
            EXPECT_STREQ(c.typeName, view->GetTypeName());
        }
        if (c.offered == nullptr)
            EXPECT_TRUE(factory.offered.empty());
        else
            EXPECT_EQ(std::vector<std::wstring>{c.offered}, factory.offered);
    }
}

// KVOption is offered and declined, and its inner Probe is never offered, so offered reads Box,
// KVOption, Probe, with the last Probe being "after".
TEST_F(LayoutBuilderTest, AnUnknownTagIsSkippedWithEverythingInsideIt)
{
    const std::unique_ptr<BaseView> root = Build(
        L"<Window><Box name=\"root\"><KVOption><Probe name=\"inner\"/></KVOption><Probe name=\"after\"/></Box></Window>");
    ASSERT_NE(nullptr, root.get());
    IViewContainer* box = ContainerOf(root.get());
    ASSERT_EQ(1, box->ChildCount());
    EXPECT_STREQ(L"after", box->ChildAt(0)->GetViewName().Text());
    // The inner probe was never asked for.
    EXPECT_EQ((std::vector<std::wstring>{L"Box", L"KVOption", L"Probe"}), factory.offered);

    // Without a callback every unknown tag is skipped.
    XMLLayoutBuilder builder;
    // With a null callback, Probe is unknown, the only top-level element is skipped, and nothing
    // is answered.
    EXPECT_EQ(nullptr, builder.LoadLayout(L"<Window><Probe/></Window>", nullptr, &host));
}

// Defaults come first, then the element's attributes in document order with duplicates applied
// each time. Traced: name and userdata from defaults, then name="own", bkcolor, name="last", so
// five entries and the final name is "last".
TEST_F(LayoutBuilderTest, ChildrenAreInTheirViewBeforeItsDefaultsAndThenItsOwnAttributesInOrder)
{
    host.SetClassDefaults(L"Box", L"name=\"fromdefaults\" userdata=\"d\"");
    const std::unique_ptr<BaseView> root = Build(
        L"<Window><Box name=\"own\" bkcolor=\"#FF0000FF\" name=\"last\"><Probe/><Probe/></Box></Window>");
    ASSERT_NE(nullptr, root.get());
    // Assumes the factory built Box as a RecordingContainer.
    const auto& applied = static_cast<RecordingContainer*>(root.get())->applied;
    const std::vector<std::wstring> order = {L"name", L"userdata", L"name", L"bkcolor", L"name"};
    ASSERT_EQ(order.size(), applied.size());
    for (size_t i = 0; i < applied.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(order[i], applied[i].name);
        // Each entry was applied while the view was attached and already held both Probe children.
        EXPECT_TRUE(applied[i].attached);
        EXPECT_EQ(2, applied[i].childCount);
    }
    EXPECT_STREQ(L"last", root->GetViewName().Text());
    EXPECT_STREQ(L"d", root->GetUserString().Text());
    // The eight hex digits of "#FF0000FF" are read as one 32-bit value.
    EXPECT_EQ(0xFF0000FFu, root->BackgroundColor());
    // Attached only while its attributes were applied; the children keep their parent.
    EXPECT_EQ(nullptr, root->GetHost());
    // Reached through ChildAt(1), so the second child, not only the first, keeps the root as its
    // parent.
    EXPECT_EQ(root.get(), ContainerOf(root.get())->ChildAt(1)->GetParentView());
}

// The defaults of a class are found whatever the case of the tag that names it.
TEST_F(LayoutBuilderTest, ClassDefaultsIgnoreCaseAsTagsDo)
{
    // The Default element's value carries attribute text with quotes escaped as &quot;; it is
    // registered under "Label" and found for both LABEL and label.
    const std::unique_ptr<BaseView> root = Build(
        L"<Window>"
        L"<Default name=\"Label\" value=\"bkcolor=&quot;#FFFF0000&quot; userdata=&quot;label&quot;\"/>"
        L"<Box><LABEL/><label bkcolor=\"#FF00FF00\"/></Box>"
        L"</Window>");
    ASSERT_NE(nullptr, root.get());
    IViewContainer* box = ContainerOf(root.get());
    ASSERT_EQ(2, box->ChildCount());
    EXPECT_EQ(0xFFFF0000u, box->ChildAt(0)->BackgroundColor());
    EXPECT_STREQ(L"label", box->ChildAt(0)->GetUserString().Text());
    // The element's own attribute overrides the default.
    EXPECT_EQ(0xFF00FF00u, box->ChildAt(1)->BackgroundColor());
    // The second label overrides only bkcolor, so the default userdata still reaches it.
    EXPECT_STREQ(L"label", box->ChildAt(1)->GetUserString().Text());
}

// With a null host the Default element fills no table and size sets no start size on the fixture's
// host.
TEST_F(LayoutBuilderTest, WithoutAHostNothingIsAttachedAndNoTableIsFilled)
{
    XMLLayoutBuilder builder;
    std::unique_ptr<BaseView> root(builder.LoadLayout(L"<Window size=\"10,10\"><Default name=\"Probe\" value=\"userdata=&quot;x&quot;\"/><Probe name=\"p\"/></Window>",
        &factory, nullptr));
    ASSERT_NE(nullptr, root.get());
    // A single applied entry, the name, shows the Default's userdata never reached the probe.
    EXPECT_TRUE(static_cast<RecordingView*>(root.get())->applied.size() == 1);
    EXPECT_FALSE(static_cast<RecordingView*>(root.get())->applied[0].attached);
    EXPECT_EQ(nullptr, host.ClassDefaults(L"Probe"));
    EXPECT_EQ(0, host.StartSize().cx);
}

// Each case, the null text included, answers null with a non-empty error message.
TEST_F(LayoutBuilderTest, ATextWithoutAnyElementFailsToLoad)
{
    struct Case { const char* what; const wchar_t* text; };
    const Case kCases[] = {
        {"empty", L""},
        {"a byte-order mark alone", L"\uFEFF"},
        {"a comment alone", L"<!-- nothing -->"},
        {"a declaration alone", L"\uFEFF<?xml version=\"1.0\"?>  "},
        {"none", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nullptr, Build(c.text).get());
        EXPECT_FALSE(lastError.empty());
    }
    // A byte-order mark before the markup is no part of it.
    EXPECT_NE(nullptr, Build(L"\uFEFF<Window><Control/></Window>").get());
    // A parse error answers none with the parser's message.
    EXPECT_EQ(nullptr, Build(L"<Window><Control></Window>").get());
    // The message is the parser's own text, passed through unchanged.
    EXPECT_EQ(L"Unmatched closing tag", lastError);
}

// Probe holds no children. Made are Box, holder, a, a1 and next, so five; a1 is deleted when a
// cannot take it and a when holder cannot, so two deaths, and b is never made because the level
// stops.
TEST_F(LayoutBuilderTest, ViewsInsideAViewThatHoldsNoneAreDeletedAndTheLevelStops)
{
    const std::unique_ptr<BaseView> root = Build(
        L"<Window><Box>"
        L"<Probe name=\"holder\"><Probe name=\"a\"><Probe name=\"a1\"/></Probe><Probe name=\"b\"/></Probe>"
        L"<Probe name=\"next\"/>"
        L"</Box></Window>");
    ASSERT_NE(nullptr, root.get());
    IViewContainer* box = ContainerOf(root.get());
    ASSERT_EQ(2, box->ChildCount());
    EXPECT_STREQ(L"holder", box->ChildAt(0)->GetViewName().Text());
    EXPECT_STREQ(L"next", box->ChildAt(1)->GetViewName().Text());
    // "a1" and "a" were built and deleted; "b" was never made.
    EXPECT_EQ(2, factory.deaths);
    EXPECT_EQ(5, factory.made);
}

// Refuser turns away both probes, so both are deleted and it is left with no children.
TEST_F(LayoutBuilderTest, AViewTheParentRefusesIsDeletedAndTheLevelAnswersTheFirstViewAdded)
{
    const std::unique_ptr<BaseView> root = Build(L"<Window><Refuser><Probe/><Probe/></Refuser></Window>");
    ASSERT_NE(nullptr, root.get());
    EXPECT_EQ(0, ContainerOf(root.get())->ChildCount());
    EXPECT_EQ(2, factory.deaths);

    // Building into a given parent answers the first view it took, never one it refused.
    RecordingContainer taker;
    XMLLayoutBuilder builder;
    HostTest::RefusingContainer refusing;
    // The one probe is refused and deleted, raising deaths from 2 to 3, and the answer is null.
    EXPECT_EQ(nullptr, builder.LoadLayoutInto(L"<Window><Probe/></Window>", &factory, &host, refusing));
    EXPECT_EQ(3, factory.deaths);
    XMLLayoutBuilder another;
    // Unknown is declined and skipped, so the first view taken is "p" and the container ends with
    // two children.
    BaseView* first = another.LoadLayoutInto(L"<Window><Unknown/><Probe name=\"p\"/><Probe/></Window>", &factory,
                                             &host, taker);
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ(L"p", first->GetViewName().Text());
    EXPECT_EQ(2, taker.ChildCount());
}

// Unknown is skipped and "first" is built; "second" and Box are never made, so made is 1 and
// deaths 0.
TEST_F(LayoutBuilderTest, OnlyTheFirstTopLevelViewIsBuiltAndNoneIsLeft)
{
    const std::unique_ptr<BaseView> root =
        Build(L"<Window><Unknown/><Probe name=\"first\"/><Probe name=\"second\"/><Box/></Window>");
    ASSERT_NE(nullptr, root.get());
    EXPECT_STREQ(L"first", root->GetViewName().Text());
    EXPECT_EQ(1, factory.made);
    EXPECT_EQ(0, factory.deaths);
}

// The TreeNode and the Probe inside it are passed over, so "after" is the only view made.
TEST_F(LayoutBuilderTest, ATopLevelTreeNodeIsSkipped)
{
    const std::unique_ptr<BaseView> root =
        Build(L"<Window><TreeNode text=\"a\"><Probe/></TreeNode><Probe name=\"after\"/></Window>");
    ASSERT_NE(nullptr, root.get());
    EXPECT_STREQ(L"after", root->GetViewName().Text());
    EXPECT_EQ(1, factory.made);
}

// Font, Image, Default and MultiLanguage elements are never offered to the factory, at the root
// level or inside Box.
TEST_F(LayoutBuilderTest, ResourceElementsMakeNoViewAtAnyLevel)
{
    const std::unique_ptr<BaseView> root = Build(
        L"<Window><Font id=\"3\" name=\"Tahoma\"/><Box><Image name=\"nothing.png\"/><Default name=\"x\"/>"
        L"<MultiLanguage id=\"1\" value=\"v\"/><Probe name=\"p\"/></Box></Window>");
    ASSERT_NE(nullptr, root.get());
    EXPECT_EQ(1, ContainerOf(root.get())->ChildCount());
    EXPECT_EQ((std::vector<std::wstring>{L"Box", L"Probe"}), factory.offered);
    // Only the root's own children fill the tables.
    EXPECT_EQ(nullptr, host.ClassDefaults(L"x"));
}

// BuildViews builds from whatever the builder's document already holds.
TEST_F(LayoutBuilderTest, BuildViewsBuildsADocumentLoadedByOtherMeans)
{
    XMLLayoutBuilder builder;
    ASSERT_TRUE(builder.Document().LoadText(L"<Window><Probe name=\"p\"/></Window>"));
    std::unique_ptr<BaseView> root(builder.BuildViews(&factory, &host));
    ASSERT_NE(nullptr, root.get());
    EXPECT_STREQ(L"p", root->GetViewName().Text());

    XMLLayoutBuilder empty;
    // A builder whose document was never loaded answers null.
    EXPECT_EQ(nullptr, empty.BuildViews(&factory, &host));
}

// madeViews in order: Box 0, Probe 1, inner Box 2, its Ticker 3, Refuser 4, its Ticker 5. The
// inner Box and its Ticker die with the Probe that cannot hold them, and Refuser's Ticker is
// refused, so three deaths.
TEST_F(LayoutBuilderTest, ADroppedViewLeavesNothingOfItsSubtreeWithTheHost)
{
    const std::unique_ptr<BaseView> root =
        Build(L"<Window><Box><Probe><Box><Ticker tick=\"1\"/></Box></Probe><Refuser><Ticker tick=\"1\"/></Refuser>"
              L"</Box></Window>");
    ASSERT_NE(nullptr, root.get());
    // Box, Probe, inner Box and its ticker, the refuser and its ticker.
    ASSERT_EQ(6u, factory.madeViews.size());
    EXPECT_EQ(3, factory.deaths);
    // The ticker inside the dropped box started a timer while its attributes were applied;
    // it took the timer with it.
    EXPECT_FALSE(host.StopViewTimer(factory.madeViews[3], 7));
}

// Each case builds into its own host and window, so a group left from one case cannot affect the
// next.
TEST_F(LayoutBuilderTest, OfOptionsSelectedInOneGroupTheLastSelectedWinsOnceAttached)
{
    struct Case { const char* what; const wchar_t* options; const wchar_t* selected; };
    const Case kCases[] = {
        {"first and last", L"<Option name=\"a\" group=\"g\" selected=\"true\"/><Option name=\"b\" group=\"g\"/>"
                           L"<Option name=\"c\" group=\"g\" selected=\"true\"/>", L"c"},
        {"all three", L"<Option name=\"a\" group=\"g\" selected=\"true\"/><Option name=\"b\" group=\"g\" selected=\"true\"/>"
                      L"<Option name=\"c\" group=\"g\" selected=\"true\"/>", L"c"},
        {"nested apart", L"<HorizontalLayout><Option name=\"a\" group=\"g\" selected=\"true\"/></HorizontalLayout>"
                         L"<Option name=\"b\" group=\"g\" selected=\"true\"/><Option name=\"c\" group=\"g\"/>", L"b"},
        // Selected before its group is named: the group still ends with one selection.
        {"selected before grouped", L"<Option name=\"a\" group=\"g\" selected=\"true\"/>"
                                    L"<Option name=\"b\" selected=\"true\" group=\"g\"/><Option name=\"c\" group=\"g\"/>",
         L"b"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ViewHost target;
        HostTestWindow targetWindow{target};
        ASSERT_NE(nullptr, targetWindow.CreateHidden());
        target.AttachWindow(targetWindow.Handle());
        XMLLayoutBuilder builder;
        const std::wstring text = std::wstring(L"<Window><VerticalLayout>") + c.options + L"</VerticalLayout></Window>";
        // No callback is needed because VerticalLayout, HorizontalLayout and Option are all
        // built-in tags.
        std::unique_ptr<BaseView> root = builder.LoadLayout(text.c_str(), nullptr, &target);
        ASSERT_NE(nullptr, root);
        // The group is settled only once the root is attached, so selection is read after
        // AttachRoot.
        ASSERT_TRUE(target.AttachRoot(std::move(root)));
        // Joins the names of selected options in a, b, c order, so one selected "b" reads "b" and
        // two selected would read, say, "ac".
        const auto selectedNow = [&target]() {
            std::wstring names;
            for (const wchar_t* name : {L"a", L"b", L"c"}) {
                // Assumes every name is found and answers the Option interface.
                auto* option = static_cast<OptionView*>(target.FindViewByName(name)->QueryViewInterface(L"Option"));
                if (option->QuerySelected())
                    names += name;
            }
            return names;
        };
        EXPECT_EQ(std::wstring(c.selected), selectedNow());
        // And the group is one afterwards: selecting another leaves it the only one.
        static_cast<OptionView*>(target.FindViewByName(L"a")->QueryViewInterface(L"Option"))->SetSelected(true, false);
        EXPECT_EQ(L"a", selectedNow());
    }
}
