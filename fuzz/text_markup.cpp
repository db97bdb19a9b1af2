// Server texts and player text reach the markup reader; any input must read as something.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/text/TextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::TextStyle base;
    rt::TextMarkup::parse(text, base);
    rt::TextMarkup::parse(rt::TextMarkup::escape(text), base);
    return 0;
}
