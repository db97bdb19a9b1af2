#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

// The source tree, for readable fixtures kept beside the tests.
inline std::string sourceDir() {
    return SARNHOLT_SOURCE_DIR;
}

// The sample app folder built by tools/sample-content (set by the test main).
inline std::string sampleAppDir() {
    const char* dir = std::getenv("SARNHOLT_SAMPLE_APP");
    return dir ? dir : std::string();
}

}  // namespace testsupport
