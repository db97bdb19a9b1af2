#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

// The build's folders and programs, handed on by the test main in the
// environment (the caller's values stay): empty when a variable is not set.
inline std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

// The source tree, for readable fixtures kept beside the tests.
inline std::string sourceDir() {
    return fromEnvironment("SARNHOLT_SOURCE_DIR");
}

// The sample app folder built by tools/sample-content.
inline std::string sampleAppDir() {
    return fromEnvironment("SARNHOLT_SAMPLE_APP");
}

// Where the gallery keeps its pictures and page (build/gallery of the source tree).
inline std::string galleryDir() {
    return fromEnvironment("SARNHOLT_GALLERY_DIR");
}

// The variable naming the data folder the test main made for its process
// (also XDG_DATA_HOME there, so the user's documents folder lies in it).
inline constexpr const char* TEST_DATA_HOME = "SARNHOLT_TEST_DATA_HOME";

// That folder; empty when the main could not make one.
inline std::string testDataHome() {
    return fromEnvironment(TEST_DATA_HOME);
}

// The desktop client the end-to-end roads run.
inline std::string clientProgram() {
    return fromEnvironment("SARNHOLT_CLIENT_PROGRAM");
}

}  // namespace testsupport
