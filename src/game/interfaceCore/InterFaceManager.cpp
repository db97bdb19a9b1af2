/*
 * Keeps the list of live observers and writes the debug trace of a broadcast. Observers enter
 * through `add` and leave through `remove`, at the latest from their base destructor. The list
 * holds plain pointers and owns none of them.
 */
#include "game/interfaceCore/InterFaceManager.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"

namespace game {
namespace {

std::string readableName(const char* mangled) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string word(const char* key) {
    return engine::Pools::language ? engine::Pools::language->get(key) : std::string();
}

}  // namespace

IBaseInterFace::~IBaseInterFace() {
    // The derived parts are already destroyed here, so `remove` may only compare the pointer, not
    // call through it.
    InterFaceManager::getInstance().remove(this);
}

InterFaceManager& InterFaceManager::getInstance() {
    // Never destroyed: observers that are themselves process-long singletons
    // unregister in their destructors at exit.
    static InterFaceManager* instance = new InterFaceManager();
    return *instance;
}

void InterFaceManager::add(IBaseInterFace* object) {
    // Null and repeated objects are ignored; a repeat keeps its old place in the calling order.
    if (object && !contains(object)) _objects.push_back(object);
}

void InterFaceManager::remove(IBaseInterFace* object) {
    auto it = std::find(_objects.begin(), _objects.end(), object);
    // Erasing keeps the order of the rest, which newest-first broadcasts rely on. An unregistered
    // object is simply ignored.
    if (it != _objects.end()) _objects.erase(it);
}

bool InterFaceManager::contains(const IBaseInterFace* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

bool InterFaceManager::debugLogging() {
    return engine::GameConfig::DEBUG;
}

void InterFaceManager::logBroadcast(const char* interfaceName, const std::vector<std::string>& called) {
    std::string objects;
    // The separator is empty before the first name, giving "A, B".
    for (auto& n : called) objects += (objects.empty() ? "" : ", ") + readableName(n.c_str());
    rt::trace(fmt::format("{}{} {}{} {}{}", word("tempWord47"), readableName(interfaceName),
                          word("tempWord48"), called.size(), word("tempWord49"), objects));
}

}  // namespace game
