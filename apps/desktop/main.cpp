#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DemoScene.h"
#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AppFolders.h"
#include "runtime/render/ImageCodec.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = CommandLine::parse(args, error);
    if (!line) {
        std::fprintf(stderr, "sarnholt: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    try {
        if (!line->appDir.empty()) rt::AppFolders::getInstance().setAppFolder(line->appDir);
        rt::AppOptions options;
        options.width = line->width;
        options.height = line->height;
        options.headless = line->headless;
        rt::App app(options);
        app.stage().setColor(0x1c2430);
        app.stage().addChild(
            std::make_shared<DemoScene>(app.stage().stageWidth(), app.stage().stageHeight(), app.juggler()));
        int code = app.run(line->frames);
        if (!line->screenshot.empty()) {
            if (!rt::ImageCodec::savePng(app.snapshot(), line->screenshot, &error)) {
                rt::traceErrorf("cannot save the screenshot: {}", error);
                return code ? code : 1;
            }
            rt::tracef("screenshot saved to {}", line->screenshot);
        }
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sarnholt: %s\n", e.what());
        if (!line->headless) std::fputs("sarnholt: without a display, run with --headless\n", stderr);
        return 1;
    }
}
