// What a layout sets on its host before any view exists: fonts, images, class defaults and
// language texts from the resource elements, and the window's settings from the attributes
// of a "Window" root, on a real window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/FontEntry.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/BaseView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/LayoutTestViews.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ProbeViewFactory;

namespace {

class LayoutHostSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host needs a window because the Window root's attributes are applied only to a host
        // with one.
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
    }
    void TearDown() override
    {
        // Clears what the layouts put into the class defaults, fonts and images, since some tests
        // write entries that a separate ViewHost also sees.
        host.ClearClassDefaults(true);
        host.ClearFonts(true);
        host.ClearImages(true);
    }

    // Builds the layout on `onHost` and answers whether it made its view.
    bool Build(const std::wstring& text, ViewHost& onHost)
    {
        XMLLayoutBuilder builder;
        // The view is freed at once; the host settings are written while the layout loads, so they
        // stay after the view is gone.
        std::unique_ptr<BaseView> view(builder.LoadLayout(text.c_str(), &factory, &onHost));
        return view != nullptr;
    }
    bool Build(const std::wstring& text) { return Build(text, host); }

    ViewHost host;
    // Built after host, which it receives by reference.
    HostTestWindow window{host};
    ProbeViewFactory factory;
};

std::wstring FaceOf(FontEntry* entry)
{
    // A null entry is shown as "(none)" so the comparisons below never touch a null pointer.
    return entry != nullptr ? entry->faceName.Text() : L"(none)";
}

} // namespace

TEST_F(LayoutHostSettingsTest, FontsNeedAnIdAndANameAndMayReplaceTheDefault)
{
    // Recorded before the build to show that the rejected default fonts leave the default alone.
    const std::wstring defaultFace = FaceOf(host.DefaultFontEntry());
    // Element and attribute names are read in any case; bold="TRUE" and italic="true" count as
    // true.
    ASSERT_TRUE(Build(L"<Window>"
                      L"<Font id=\"2\" name=\"Tahoma\" size=\"20\" bold=\"TRUE\" italic=\"true\" underline=\"1\"/>"
                      L"<FONT ID=\"3\" NAME=\"Arial\"/>"
                      L"<Font name=\"Courier New\" default=\"true\"/>"
                      L"<Font id=\"-1\" name=\"Courier New\" default=\"true\"/>"
                      L"<Font id=\"5\" default=\"true\"/>"
                      L"<Probe/></Window>"));
    FontEntry* tahoma = host.FontEntryById(2);
    ASSERT_NE(nullptr, tahoma);
    EXPECT_STREQ(L"Tahoma", tahoma->faceName.Text());
    EXPECT_EQ(20, tahoma->size);
    EXPECT_TRUE(tahoma->bold);
    EXPECT_TRUE(tahoma->italic);
    // underline="1" does not turn underlining on.
    EXPECT_FALSE(tahoma->underline);
    FontEntry* arial = host.FontEntryById(3);
    ASSERT_NE(nullptr, arial);
    EXPECT_STREQ(L"Arial", arial->faceName.Text());
    // The size defaults to 12.
    EXPECT_EQ(12, arial->size);
    // Without an id (or with a negative one, or without a name) nothing is made, not even
    // with default="true".
    EXPECT_EQ(defaultFace, FaceOf(host.DefaultFontEntry()));
    // Id 5 was never made, so looking it up gives the host's default entry.
    EXPECT_EQ(host.DefaultFontEntry(), host.FontEntryById(5));

    // Id 0 is accepted, and default="True" in mixed case makes this font the host's default.
    ASSERT_TRUE(Build(L"<Window><Font id=\"0\" name=\"Tahoma\" size=\"14\" default=\"True\"/><Probe/></Window>"));
    EXPECT_STREQ(L"Tahoma", host.DefaultFontEntry()->faceName.Text());
    EXPECT_EQ(14, host.DefaultFontEntry()->size);
}

TEST_F(LayoutHostSettingsTest, ImagesLoadFromTheSkinWithTheirMaskIntoTheTableAsked)
{
    InstallImageDecoder();
    RenderTest::SkinSettingsScope skin;
    // The skin folder is given as a path the image loader under Wine can open.
    ViewHost::SetSkinFolder(RenderTest::WinePath(RenderTest::FixturePath("layouts")).c_str());
    // One image with a mask, one shared, one with no name and one whose file does not exist.
    ASSERT_TRUE(Build(L"<Window>"
                      L"<Image name=\"images/orange.png\" mask=\"#FFF08020\"/>"
                      L"<Image name=\"images/violet.png\" shared=\"TRUE\"/>"
                      L"<Image mask=\"#FF000000\"/>"
                      L"<Image name=\"images/missing.png\"/>"
                      L"<Probe/></Window>"));
    ImageEntry* orange = host.ImageByName(L"images/orange.png");
    ASSERT_NE(nullptr, orange);
    EXPECT_EQ(0xFFF08020u, orange->maskColor);
    // Every pixel matched the mask.
    EXPECT_TRUE(orange->hasAlpha);
    EXPECT_EQ(0u, RenderTest::PixelsOf(*orange)[0]);
    // A file that fails to load leaves no entry.
    EXPECT_EQ(nullptr, host.ImageByName(L"images/missing.png"));

    ViewHost other;
    // Only the image marked shared is seen by another host.
    EXPECT_NE(nullptr, other.ImageByName(L"images/violet.png"));
    EXPECT_EQ(nullptr, other.ImageByName(L"images/orange.png"));
}

TEST_F(LayoutHostSettingsTest, DefaultsAndLanguageTextsGoToTheirTables)
{
    // The value attributes use &quot; entities, which are stored as plain quote marks.
    ASSERT_TRUE(Build(L"<Window>"
                      L"<Default name=\"Probe\" value=\"userdata=&quot;own&quot;\"/>"
                      L"<Default name=\"Box\" value=\"userdata=&quot;shared&quot;\" shared=\"true\"/>"
                      L"<Default value=\"userdata=&quot;nameless&quot;\"/>"
                      L"<Default name=\"Empty\"/>"
                      L"<MultiLanguage id=\"7\" value=\"seven\"/>"
                      L"<MultiLanguage id=\"-2\" value=\"negative\"/>"
                      L"<MultiLanguage id=\"8\"/>"
                      L"<Probe/></Window>"));
    // The lookup by class name ignores case: "probe" finds the defaults stored under "Probe".
    EXPECT_STREQ(L"userdata=\"own\"", host.ClassDefaults(L"probe"));
    // A default with no value is stored as an empty string.
    EXPECT_STREQ(L"", host.ClassDefaults(L"Empty"));
    ViewHost other;
    // A shared default is seen by another host; an unshared one is not.
    EXPECT_STREQ(L"userdata=\"shared\"", other.ClassDefaults(L"Box"));
    EXPECT_EQ(nullptr, other.ClassDefaults(L"Probe"));
    // Language strings are looked up through ViewHost's static function, not through a host;
    // negative ids and entries without a value are not stored.
    EXPECT_STREQ(L"seven", ViewHost::LanguageString(7));
    EXPECT_EQ(nullptr, ViewHost::LanguageString(-2));
    EXPECT_EQ(nullptr, ViewHost::LanguageString(8));
}

TEST_F(LayoutHostSettingsTest, WindowAttributesConfigureTheHostWhateverTheirCase)
{
    // The root is "window" in lower case and attributes mix cases; disabledfontcolor has no '#'
    // and is still read.
    ASSERT_TRUE(Build(L"<window SIZE=\"800,600\" sizebox=\"4,5,6,7\" Caption=\"0,0,0,32\" roundcorner=\"5,6\""
                      L" mininfo=\"100,80\" maxsize=\"1000,900\" showdirty=\"true\""
                      L" defaulttextcolor=\"#FF102030\" disabledfontcolor=\"FF808080\" linktextcolor=\"#FF0000FF\""
                      L" linkhoverfontcolor=\"#FF00FFFF\" selectedcolor=\"#FFBAE4FF\" flavour=\"mint\">"
                      L"<Probe/></window>"));
    EXPECT_EQ(800, host.StartSize().cx);
    EXPECT_EQ(600, host.StartSize().cy);
    const RECT borders = host.ResizeBorders();
    EXPECT_EQ(4, borders.left);
    EXPECT_EQ(7, borders.bottom);
    EXPECT_EQ(32, host.CaptionInsets().bottom);
    // roundcorner "5,6" gives the corner ellipse a height of 6.
    EXPECT_EQ(6, host.CornerEllipse().cy);
    EXPECT_EQ(100, host.MinTrackSize().cx);
    EXPECT_EQ(900, host.MaxTrackSize().cy);
    EXPECT_EQ(0xFF102030u, host.HostTextColor());
    EXPECT_EQ(0xFF808080u, host.HostDisabledColor());
    EXPECT_EQ(0xFF0000FFu, host.HostLinkColor());
    EXPECT_EQ(0xFF00FFFFu, host.HostLinkHoverColor());
    EXPECT_EQ(0xFFBAE4FFu, host.HostSelectedBkColor());
    // An attribute the host does not know is kept as a custom attribute under its own name.
    EXPECT_STREQ(L"mint", host.WindowCustomAttribute(L"flavour"));
}

TEST_F(LayoutHostSettingsTest, NumberListsCutShortReadTheirMissingNumbersAsZero)
{
    struct Case { const wchar_t* attributes; SIZE start; SIZE minimum; RECT caption; };
    // Missing numbers read as zero, a non-number ("x") reads as zero and extra numbers are
    // dropped, e.g. minsize "7,8,9" gives 7,8.
    const Case kCases[] = {
        {L"size=\"800\" minsize=\"\" caption=\"1,2\"", {800, 0}, {0, 0}, {1, 2, 0, 0}},
        {L"size=\"800,\" minsize=\",5\" caption=\"1,2,3,\"", {800, 0}, {0, 5}, {1, 2, 3, 0}},
        {L"size=\"x\" minsize=\"7,8,9\" caption=\",,,,,\"", {0, 0}, {7, 8}, {0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start.cx << "," << c.minimum.cy);
        // All cases build on the same host, so each case must overwrite the values the previous
        // one set, e.g. size="x" gives 0,0 after 800.
        ASSERT_TRUE(Build(std::wstring(L"<Window ") + c.attributes + L"><Probe/></Window>"));
        EXPECT_EQ(c.start.cx, host.StartSize().cx);
        EXPECT_EQ(c.start.cy, host.StartSize().cy);
        EXPECT_EQ(c.minimum.cx, host.MinTrackSize().cx);
        EXPECT_EQ(c.minimum.cy, host.MinTrackSize().cy);
        const RECT caption = host.CaptionInsets();
        EXPECT_TRUE(::EqualRect(&c.caption, &caption));
    }
}

TEST_F(LayoutHostSettingsTest, OpacityIsHeldWithinAByteAndLayeredNamesMustBeExact)
{
    struct Case { const wchar_t* value; BYTE alpha; };
    // Opacity is clamped to 0 to 255: 300 gives 255 and -5 gives 0.
    const Case kCases[] = {{L"128", 128}, {L"300", 255}, {L"-5", 0}, {L"0", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.alpha);
        ASSERT_TRUE(Build(std::wstring(L"<Window opacity=\"") + c.value + L"\"><Probe/></Window>"));
        // Starts at 1 so a 0 read back must come from the window.
        BYTE alpha = 1;
        DWORD flags = 0;
        // GetLayeredWindowAttributes succeeds only on a layered window, so opacity is expected to
        // make the window layered.
        ASSERT_TRUE(::GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, &flags));
        EXPECT_EQ(c.alpha, alpha);
    }

    ASSERT_TRUE(Build(L"<Window LayeredImage=\"x.png\" layeredOpacity=\"10\"><Probe/></Window>"));
    // Layered attribute names must match exactly: "LayeredImage" does not switch per-pixel
    // layering on and is only kept as a custom attribute.
    EXPECT_FALSE(host.IsPerPixelLayered());
    EXPECT_STREQ(L"x.png", host.WindowCustomAttribute(L"LayeredImage"));
    EXPECT_STREQ(L"10", host.WindowCustomAttribute(L"layeredOpacity"));
    ASSERT_TRUE(Build(L"<Window layeredimage=\"x.png\"><Probe/></Window>"));
    EXPECT_TRUE(host.IsPerPixelLayered());
}

TEST_F(LayoutHostSettingsTest, OnlyAWindowRootOnAHostWithAWindowIsConfigured)
{
    // A root other than Window leaves the host's start size at zero.
    ASSERT_TRUE(Build(L"<Dialog size=\"300,200\"><Probe/></Dialog>"));
    EXPECT_EQ(0, host.StartSize().cx);
    // Resource elements need no window.
    ViewHost windowless;
    ASSERT_TRUE(Build(L"<Window size=\"300,200\"><Default name=\"Probe\" value=\"x\"/><Probe/></Window>", windowless));
    // Without a window the Window root's size is not applied, while the Default element is still
    // stored.
    EXPECT_EQ(0, windowless.StartSize().cx);
    EXPECT_STREQ(L"x", windowless.ClassDefaults(L"Probe"));
}
