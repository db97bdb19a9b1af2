// The update memo ("memo.xml") arrives inside downloaded update packages:
// read from a scratch file, any text is either refused with an error line or
// gives versions that are finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "game/pusher/version/Memo.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"

namespace {

const std::filesystem::path& memoFile() {
    static const std::filesystem::path file = fuzzsupport::scratchFolder("memo") / game::Memo::FILE_NAME;
    return file;
}

fuzzsupport::Seeds seeds() {
    return {fuzzsupport::bytesOf("<memo><Resource>3</Resource><Update>1.5</Update><Cfg>12</Cfg></memo>"),
            fuzzsupport::bytesOf("<memo><Resource>1e400</Resource><Cfg>-0x10</Cfg><Update/></memo>")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    memoFile();
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::File::writeText(memoFile(), std::string_view(reinterpret_cast<const char*>(data), size));
    game::Memo memo(memoFile());
    for (double value : {memo.resource(), memo.update(), memo.cfg()})
        if (!std::isfinite(value)) __builtin_trap();
    return 0;
}
