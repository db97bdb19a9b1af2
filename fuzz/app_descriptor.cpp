// The application descriptor ("application.xml") of the app folder: read
// from a scratch folder, any text is either refused with an error line
// (the descriptor staying as it was) or taken, and its values and version
// number read without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/configs/ApplicationUtils.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/io/File.h"

namespace {

const std::filesystem::path& appFolder() {
    static const std::filesystem::path folder = fuzzsupport::scratchFolder("descriptor");
    return folder;
}

fuzzsupport::Seeds seeds() {
    return {fuzzsupport::bytesOf(R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="http://ns.adobe.com/air/application/3.1">
  <id>com.example.sarnholt</id><name>Sarnholt</name>
  <versionNumber>1.2.3</versionNumber><description>The game</description>
</application>)"),
            fuzzsupport::bytesOf("<a><versionNumber>4294967295.99999.99999.1</versionNumber></id><id></a>")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    appFolder();
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::NativeApplication::resetForTests();
    auto& application = rt::NativeApplication::getInstance();
    const std::string before = application.applicationDescriptor();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::File::writeText(appFolder() / rt::NativeApplication::DESCRIPTOR_FILE, text);
    const bool taken = application.loadApplicationDescriptor(appFolder());
    if (application.applicationDescriptor() != (taken ? std::string(text) : before)) __builtin_trap();
    game::ApplicationUtils::id();
    game::ApplicationUtils::name();
    game::ApplicationUtils::description();
    game::ApplicationUtils::versionToNumber(game::ApplicationUtils::versionNumber());
    return 0;
}
