// Parse throughput of the markup reader on a large generated layout (thousands of elements
// with many attributes, entities and comments) and on the panel's own layout files, loaded as
// UTF-8 like the layout builder does. Where pugixml is installed, its in-place parse of the
// same bytes runs in the same process, both alone and followed by the same walk, and the
// ratios are printed.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef KORVEL_BENCH_PUGIXML
#include <pugixml.hpp>
#endif

#include "framework/markup/MarkupDocument.h"
#include "support/resources/FixtureFiles.h"

using DIDizozodor::MarkupDocument;
using DIDizozodor::MarkupEncoding;
using DIDizozodor::MarkupNode;

namespace {

std::string GenerateLayout(int panels, int rowsPerPanel)
{
    std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    text += "<Window size=\"1920,1080\" caption=\"0,0,0,36\" roundcorner=\"4,4\" mininfo=\"800,600\">\n";
    text += "  <Font id=\"0\" name=\"Segoe UI\" size=\"12\" bold=\"false\" underline=\"false\" italic=\"false\"/>\n";
    text += "  <VLayout bkcolor=\"#FF202020\" inset=\"8,8,8,8\">\n";
    for (int p = 0; p < panels; ++p) {
        const std::string panel = std::to_string(p);
        text += "    <!-- panel " + panel + " -->\n";
        text += "    <HLayout name=\"panel_" + panel + "\" height=\"120\" padding=\"0,4,0,4\" childpadding=\"6\" "
                "bkimage=\"file='panel.png' corner='4,4,4,4'\">\n";
        for (int r = 0; r < rowsPerPanel; ++r) {
            const std::string id = panel + "_" + std::to_string(r);
            text += "      <Label name=\"label_" + id + "\" text=\"Gain &amp; level " + id + "\" width=\"80\" "
                    "height=\"24\" textcolor=\"#FFFFFFFF\" font=\"0\" align=\"center\" tooltip=\"Band &lt;" + id + "&gt;\"/>\n";
            text += "      <KVSlider name=\"slider_" + id + "\" min=\"-6\" max=\"6\" value=\"0\" width=\"24\" "
                    "height=\"96\" thumbsize=\"20,20\" thumbimage=\"file='thumb.png'\" bkimage=\"file='track.png'\" "
                    "foreimage=\"file='fill.png'\" step=\"1\" hor=\"false\"/>\n";
            text += "      <Option name=\"option_" + id + "\" group=\"group_" + panel + "\" text=\"Mode\" "
                    "normalimage=\"file='off.png'\" selectedimage=\"file='on.png'\" width=\"60\" height=\"24\">"
                    "</Option>\n";
        }
        text += "    </HLayout>\n";
    }
    text += "  </VLayout>\n</Window>\n";
    return text;
}

// Reads every attribute's name and value, as the layout builder does.
size_t VisitAll(const MarkupNode& first, size_t* touched)
{
    size_t attributes = 0;
    for (MarkupNode node = first; node.Exists(); node = node.NextSibling()) {
        const int count = node.AttributeCount();
        for (int i = 0; i < count; ++i)
            *touched += static_cast<size_t>(node.AttributeNameAt(i)[0]) + static_cast<size_t>(node.AttributeValueAt(i)[0]);
        attributes += static_cast<size_t>(count);
        attributes += VisitAll(node.FirstChild(), touched);
    }
    return attributes;
}

#ifdef KORVEL_BENCH_PUGIXML
size_t VisitAll(const pugi::xml_node& first, size_t* touched)
{
    size_t attributes = 0;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            *touched += static_cast<size_t>(static_cast<unsigned char>(attribute.name()[0])) +
                        static_cast<size_t>(static_cast<unsigned char>(attribute.value()[0]));
            ++attributes;
        }
        attributes += VisitAll(node.first_child(), touched);
    }
    return attributes;
}
#endif

struct Figures {
    double bestParse = 1e9;
    double bestWalk = 1e9;
    double totalParse = 0;
    int rounds = 0;
};

// Runs `parse` then `walk` for at least five rounds and about three seconds.
template <typename Parse, typename Walk>
bool Measure(Parse parse, Walk walk, size_t expectedAttributes, Figures* figures)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (figures->rounds < 5 || (figures->rounds < 200 && Clock::now() - start < std::chrono::seconds(3))) {
        const Clock::time_point before = Clock::now();
        if (!parse())
            return false;
        const Clock::time_point parsed = Clock::now();
        if (walk() != expectedAttributes)
            return false;
        const Clock::time_point walked = Clock::now();
        const double parseSeconds = std::chrono::duration<double>(parsed - before).count();
        const double walkSeconds = std::chrono::duration<double>(walked - parsed).count();
        figures->totalParse += parseSeconds;
        figures->bestParse = parseSeconds < figures->bestParse ? parseSeconds : figures->bestParse;
        figures->bestWalk = walkSeconds < figures->bestWalk ? walkSeconds : figures->bestWalk;
        ++figures->rounds;
    }
    return true;
}

// One text to compare on. A small file is parsed and walked `repeat` times a round, so that
// a round is long enough for the clock.
struct Subject {
    const char* name;
    std::string bytes;
    int repeat;
};

bool Compare(const Subject& subject, size_t* touched)
{
    const std::string& layout = subject.bytes;
    const int repeat = subject.repeat;
    const double megabytes = static_cast<double>(layout.size()) * repeat / (1024.0 * 1024.0);

    MarkupDocument document;
    if (!document.LoadBytes(layout.data(), layout.size(), MarkupEncoding::Utf8)) {
        std::printf("%s: load failed: %ls\n", subject.name, document.LastErrorMessage());
        return false;
    }
    const unsigned elements = document.ElementCount() - 1;
    const size_t attributes = VisitAll(document.RootElement(), touched);

    Figures ours;
    const auto parseOurs = [&] {
        bool loaded = true;
        for (int i = 0; i < repeat; ++i)
            loaded = document.LoadBytes(layout.data(), layout.size(), MarkupEncoding::Utf8) && loaded;
        return loaded;
    };
    const auto walkOurs = [&] {
        size_t visited = 0;
        for (int i = 0; i < repeat; ++i)
            visited = VisitAll(document.RootElement(), touched);
        return visited;
    };
    if (!Measure(parseOurs, walkOurs, attributes, &ours))
        return false;

    std::printf("%s: %.2f MB UTF-8, %u elements, %llu attributes\n", subject.name,
                static_cast<double>(layout.size()) / (1024.0 * 1024.0), elements,
                static_cast<unsigned long long>(attributes));
    std::printf("LoadBytes: best %.1f MB/s, mean %.1f MB/s over %d rounds\n", megabytes / ours.bestParse,
                megabytes * ours.rounds / ours.totalParse, ours.rounds);
    std::printf("LoadBytes + reading every attribute: best %.1f MB/s\n", megabytes / (ours.bestParse + ours.bestWalk));

#ifdef KORVEL_BENCH_PUGIXML
    // The in-place parse changes its buffer: each parse reads a fresh copy.
    std::vector<char> buffer(layout.size());
    pugi::xml_document reference;
    Figures theirs;
    const auto parseOnce = [&] {
        std::memcpy(buffer.data(), layout.data(), layout.size());
        return static_cast<bool>(
            reference.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8));
    };
    if (!parseOnce() || VisitAll(reference.first_child(), touched) != attributes) {
        std::printf("pugixml: a different document\n");
        return false;
    }
    // The copies are kept out of the figure by timing them separately and taking them off.
    double bestCopy = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < repeat; ++i)
            std::memcpy(buffer.data(), layout.data(), layout.size());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        bestCopy = seconds < bestCopy ? seconds : bestCopy;
    }
    const auto parseTheirs = [&] {
        bool loaded = true;
        for (int i = 0; i < repeat; ++i)
            loaded = parseOnce() && loaded;
        return loaded;
    };
    const auto walkTheirs = [&] {
        size_t visited = 0;
        for (int i = 0; i < repeat; ++i)
            visited = VisitAll(reference.first_child(), touched);
        return visited;
    };
    if (!Measure(parseTheirs, walkTheirs, attributes, &theirs))
        return false;
    const double theirParse = theirs.bestParse - bestCopy;
    std::printf("pugixml load_buffer_inplace: best %.1f MB/s\n", megabytes / theirParse);
    std::printf("pugixml + reading every attribute: best %.1f MB/s\n", megabytes / (theirParse + theirs.bestWalk));
    std::printf("ratio parse (ours / pugixml throughput): %.2f\n", theirParse / ours.bestParse);
    std::printf("ratio parse + walk (ours / pugixml throughput): %.2f\n",
                (theirParse + theirs.bestWalk) / (ours.bestParse + ours.bestWalk));
#endif
    return true;
}

std::string ReadLayout(const char* name)
{
    const std::vector<uint8_t> bytes = RenderTest::ReadFileBytes(RenderTest::ReachablePath(std::string(KORVEL_SKIN_FOLDER) + "/" + name));
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int main()
{
#if defined(__GLIBC__)
    // glibc moves its mmap and trim thresholds when a large block is freed, after which the
    // heap is given back and faulted in again on every round of whichever parser runs then.
    // Fixed thresholds give both parsers the same steady heap, whatever the order.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
    const Subject subjects[] = {
        {"generated layout", GenerateLayout(400, 12), 1},
        {"the panel's layout_main.xml", ReadLayout("layout_main.xml"), 200},
        {"the panel's layout_main_large.xml", ReadLayout("layout_main_large.xml"), 200},
    };
    size_t touched = 0;
    for (const Subject& subject : subjects) {
        if (subject.bytes.empty()) {
            std::printf("%s: not found\n", subject.name);
            return 1;
        }
        if (!Compare(subject, &touched))
            return 1;
    }
#ifndef KORVEL_BENCH_PUGIXML
    std::printf("pugixml not installed: no comparison with it\n");
#endif
    std::printf("(checksum %zu)\n", touched);
    return 0;
}
