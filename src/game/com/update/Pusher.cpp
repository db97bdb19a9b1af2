/*
 * Holds the single DrevPusher and forwards to its call objects, which are null once the sdk is
 * disposed; hence the check before each call.
 */
#include "game/com/update/Pusher.h"

#include "game/com/update/DrevPusher.h"

namespace game {

namespace {

std::unique_ptr<Pusher>& slot() {
    static std::unique_ptr<Pusher> instance;
    return instance;
}

}  // namespace

Pusher& Pusher::getInstance() {
    auto& instance = slot();
    // The constructor is private, so make_unique could not reach it.
    if (!instance) instance.reset(new Pusher());
    return *instance;
}

void Pusher::resetForTests() {
    slot().reset();
}

Pusher::Pusher() : drevSdk(std::make_unique<DrevPusher>()) {}

void Pusher::init() {
    if (drevSdk->initer) drevSdk->initer->init();
}

void Pusher::close() {
    if (drevSdk->stoper) drevSdk->stoper->stopServer();
}

void Pusher::notification(const std::string& title, const std::string& message) {
    if (drevSdk->pusher) drevSdk->pusher->push(title, message);
}

}  // namespace game
