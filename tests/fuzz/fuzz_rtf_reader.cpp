// libFuzzer target for the list-file reader: any input must be read without crash, hang or sanitizer report,
// and whatever text it yields must survive being written as a list file and read back unchanged.
#include "core/text/rtf_list_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto text = velto::textFromRtf(input);
    if (!text)
        return 0;
    (void)velto::rowsFromListText(*text);
    const auto again = velto::textFromRtf(velto::rtfFromText(*text));
    if (!again || *again != *text)
        std::abort();
    return 0;
}
