// Parse throughput of the markup reader on a large generated layout: thousands of elements
// with many attributes, entities and comments, loaded as UTF-8 like the layout builder does.

#include <chrono>
#include <cstdio>
#include <string>

#include "framework/markup/MarkupDocument.h"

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

// Reads every attribute, as the layout builder does, so that the lazy scan is counted.
size_t VisitAll(const MarkupNode& first)
{
    size_t attributes = 0;
    for (MarkupNode node = first; node.Exists(); node = node.NextSibling()) {
        attributes += static_cast<size_t>(node.AttributeCount());
        attributes += VisitAll(node.FirstChild());
    }
    return attributes;
}

} // namespace

int main()
{
    const std::string layout = GenerateLayout(400, 12);
    const double megabytes = static_cast<double>(layout.size()) / (1024.0 * 1024.0);

    MarkupDocument document;
    if (!document.LoadBytes(layout.data(), layout.size(), MarkupEncoding::Utf8)) {
        std::printf("load failed: %ls\n", document.LastErrorMessage());
        return 1;
    }
    const unsigned elements = document.ElementCount() - 1;
    const size_t attributes = VisitAll(document.RootElement());

    using Clock = std::chrono::steady_clock;
    double bestParse = 1e9, bestWalk = 1e9, totalParse = 0;
    int rounds = 0;
    const Clock::time_point start = Clock::now();
    while (rounds < 5 || (rounds < 200 && Clock::now() - start < std::chrono::seconds(3))) {
        const Clock::time_point before = Clock::now();
        if (!document.LoadBytes(layout.data(), layout.size(), MarkupEncoding::Utf8))
            return 1;
        const Clock::time_point parsed = Clock::now();
        if (VisitAll(document.RootElement()) != attributes)
            return 1;
        const Clock::time_point walked = Clock::now();
        const double parseSeconds = std::chrono::duration<double>(parsed - before).count();
        const double walkSeconds = std::chrono::duration<double>(walked - parsed).count();
        totalParse += parseSeconds;
        bestParse = parseSeconds < bestParse ? parseSeconds : bestParse;
        bestWalk = walkSeconds < bestWalk ? walkSeconds : bestWalk;
        ++rounds;
    }

    std::printf("layout: %.2f MB UTF-8, %u elements, %llu attributes\n", megabytes, elements,
                static_cast<unsigned long long>(attributes));
    std::printf("LoadBytes: best %.1f MB/s, mean %.1f MB/s over %d rounds\n", megabytes / bestParse,
                megabytes * rounds / totalParse, rounds);
    std::printf("LoadBytes + reading every attribute: best %.1f MB/s\n", megabytes / (bestParse + bestWalk));
    return 0;
}
