// libFuzzer target for the RTF reader: any bytes must end without a crash or a hang, the limits
// must hold, and the text must come out as valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/help/rtfreader.h"

namespace {

// Checks only the byte structure: the lead byte gives the length, and each following byte must be
// 10xxxxxx; for example, 0xC3 0xA9 has 0xC3 >> 5 == 6, so its length is 2.
bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Aborting makes libFuzzer record the input as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void readAndCheck(std::string_view input, const tessimo::RtfLimits& limits)
{
    const tessimo::RtfResult result = tessimo::RtfReader(limits).read(input);
    std::size_t textBytes = 0;
    std::size_t runs = 0;
    for (const auto& paragraph : result.document.paragraphs) {
        check(isValidUtf8(paragraph.bulletText));
        check(paragraph.plainText().size() <= limits.maxParagraphBytes);
        runs += paragraph.runs.size();
        for (const auto& run : paragraph.runs) {
            check(isValidUtf8(run.text));
            check(isValidUtf8(run.format.fontName));
            textBytes += run.text.size();
        }
    }
    check(textBytes <= limits.maxTextBytes);
    check(result.document.paragraphs.size() <= limits.maxParagraphs);
    // Each paragraph may hold one run beyond maxRuns.
    check(runs <= limits.maxRuns + result.document.paragraphs.size());
}

}  // namespace

// Each input is read under the default limits and under two tight sets; the fields not named keep
// their default values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    readAndCheck(input, tessimo::RtfLimits{});
    readAndCheck(input, tessimo::RtfLimits{.maxDepth = 4, .maxTextBytes = 64, .maxParagraphs = 4});
    readAndCheck(input, tessimo::RtfLimits{.maxTextBytes = 256, .maxParagraphs = 64, .maxParagraphBytes = 8,
                                           .maxRuns = 3});
    return 0;
}
