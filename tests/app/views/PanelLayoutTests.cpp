// Both panel layouts built from the packed skin on a real host window, with the panel's own
// views made for their tags: every view the code looks up lies where the layout puts it, and
// the large layout is the small one at twice the size.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "app/views/KVOptionUI.h"
#include "app/views/KVSliderUI.h"
#include "app/views/SpectrumUI.h"
#include "framework/resources/ImageSource.h"
#include "framework/views/BaseView.h"
#include "framework/views/IXMLLayoutBuilderCallback.h"
#include "framework/views/ViewHost.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/resources/PackedSkin.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;

namespace {

// Makes the panel's own views, as the main window's callback does.
class PanelViewFactory : public IXMLLayoutBuilderCallback {
public:
    explicit PanelViewFactory(HWND window) : window_(window) {}

    std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tag) override
    {
        if (_wcsicmp(tag, L"KVOption") == 0)
            return std::make_unique<KVOptionUI>();
        if (_wcsicmp(tag, L"KVSlider") == 0)
            return std::make_unique<KVSliderUI>();
        if (_wcsicmp(tag, L"Spectrum") == 0)
            return std::make_unique<SpectrumUI>(window_);
        return nullptr;
    }

private:
    HWND window_;
};

struct NamedPlace {
    const wchar_t* name;
    RECT bounds; // in the small layout's 1000 x 750 client area
};

const NamedPlace kPlaces[] = {
    {L"option_switch", {55, 87, 115, 147}},
    {L"option_music", {0, 210, 170, 296}},
    {L"option_movie", {0, 296, 170, 382}},
    {L"option_game", {0, 382, 170, 468}},
    {L"option_voice", {0, 468, 170, 554}},
    // The posture group runs past the window's bottom; its four tiles end inside it.
    {L"verticallayout_tarsa_mode", {0, 598, 170, 769}},
    {L"option_tarsa_laptop", {32, 626, 81, 675}},
    {L"option_tarsa_stand", {89, 626, 138, 675}},
    {L"option_tarsa_tablet", {32, 683, 81, 732}},
    {L"option_tarsa_tent", {89, 683, 138, 732}},
    {L"button_minimize", {890, 13, 922, 35}},
    {L"button_close", {924, 13, 984, 35}},
    {L"spectrum_music", {226, 81, 909, 266}},
    {L"option_eq", {226, 311, 248, 333}},
    {L"titlelayout_eq", {226, 350, 909, 530}},
    {L"option_volume", {226, 586, 248, 608}},
    {L"slider_volume", {263, 622, 443, 646}},
    {L"option_virtual_surround", {666, 586, 688, 608}},
    {L"slider_virtual_surround", {703, 622, 883, 646}},
};

class PanelLayoutTest : public ::testing::Test {
protected:
    // Builds `file` from the packed skin in memory and lays it out over `width` x `height`.
    BaseView* Build(const wchar_t* file, int width, int height)
    {
        InstallImageDecoder();
        skin.UseArchiveInMemory(SkinTest::BuiltSkinBytes(), true);
        window.Create(0, 0, 320, 240);
        host.AttachWindow(window.Handle());
        PanelViewFactory factory(window.Handle());
        XMLLayoutBuilder builder;
        std::unique_ptr<BaseView> built = builder.LoadLayout(file, &factory, &host);
        BaseView* const root = built.get();
        if (root == nullptr || !host.AttachRoot(std::move(built)))
            return nullptr;
        root->SetBounds(RECT{0, 0, width, height}, false);
        return root;
    }

    RECT BoundsOf(const wchar_t* name)
    {
        BaseView* view = host.FindViewByName(name);
        return view != nullptr ? view->GetBounds() : RECT{-1, -1, -1, -1};
    }

    RenderTest::SkinSettingsScope skin;
    ViewHost host;
    HostTest::HostTestWindow window{host};
};

std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

RECT Scaled(const RECT& r, int factor)
{
    return RECT{r.left * factor, r.top * factor, r.right * factor, r.bottom * factor};
}

void ExpectPlaces(PanelLayoutTest& test, int factor);

} // namespace

TEST_F(PanelLayoutTest, TheSmallLayoutPutsEveryLookedUpViewInItsPlace)
{
    ASSERT_NE(nullptr, Build(L"layout_main.xml", 1000, 750));
    EXPECT_EQ(1000, host.StartSize().cx);
    EXPECT_EQ(750, host.StartSize().cy);
    for (const NamedPlace& place : kPlaces) {
        const RECT bounds = BoundsOf(place.name);
        EXPECT_TRUE(::EqualRect(&place.bounds, &bounds))
            << std::string(place.name, place.name + wcslen(place.name)) << ": " << Describe(bounds);
    }
    // Ten equaliser sliders of 24 x 180 spread across the 683-pixel band: the 443 pixels left
    // over make nine whole gaps of 49.
    for (int band = 1; band <= 10; ++band) {
        const std::wstring name = L"slider_eq_" + std::to_wstring(band);
        const RECT bounds = BoundsOf(name.c_str());
        SCOPED_TRACE(Describe(bounds));
        EXPECT_EQ(24, bounds.right - bounds.left);
        EXPECT_EQ(350, bounds.top);
        EXPECT_EQ(530, bounds.bottom);
        EXPECT_EQ(226 + (band - 1) * 73, bounds.left);
        EXPECT_EQ(band - 1, host.FindViewByName(name.c_str())->GetTagValue());
    }
}

TEST_F(PanelLayoutTest, TheLargeLayoutIsTheSmallOneAtTwiceTheSize)
{
    ASSERT_NE(nullptr, Build(L"layout_main_large.xml", 2000, 1500));
    EXPECT_EQ(2000, host.StartSize().cx);
    EXPECT_EQ(1500, host.StartSize().cy);
    for (const NamedPlace& place : kPlaces) {
        const RECT expected = Scaled(place.bounds, 2);
        const RECT bounds = BoundsOf(place.name);
        EXPECT_TRUE(::EqualRect(&expected, &bounds))
            << std::string(place.name, place.name + wcslen(place.name)) << ": " << Describe(bounds);
    }
    for (int band = 1; band <= 10; ++band) {
        const std::wstring name = L"slider_eq_" + std::to_wstring(band);
        const RECT bounds = BoundsOf(name.c_str());
        SCOPED_TRACE(Describe(bounds));
        EXPECT_EQ(48, bounds.right - bounds.left);
        EXPECT_EQ(700, bounds.top);
        EXPECT_EQ(452 + (band - 1) * 146, bounds.left);
    }
}
