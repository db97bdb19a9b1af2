// The item loaders' containers ("cfg" sections, "wk" description and
// picture) and particle configurations: malformed input must end in a
// refusal, never a crash or an out-of-bounds read.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/loading/CfgLoader.h"
#include "engine/loading/WkLoader.h"
#include "engine/particle/ParticleConfig.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::setConsoleLogging(false), true);
    (void)quiet;
    if (size == 0) return 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    try {
        switch (data[0] % 3) {
            case 0:
                engine::CfgLoader::parse(std::move(bytes));
                break;
            case 1:
                engine::WkLoader::parse(std::move(bytes));
                break;
            default: {
                pugi::xml_document doc;
                if (doc.load_buffer(bytes.data(), bytes.size())) engine::ParticleConfig::fromXml(doc);
            }
        }
    } catch (const rt::DecodeError&) {
    }
    return 0;
}
