#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

struct Reading {
    bool started = false;
    std::jthread thread; // a program that ends before its first font waits here for the reading
};

Reading& reading() {
    static Reading instance;
    return instance;
}

} // namespace

void StartReadingFontConfiguration() {
    Reading& current = reading();
    if (!current.started) {
        current.started = true;
        current.thread = std::jthread([] { FcInit(); });
    }
}

void AwaitFontConfiguration() {
    Reading& current = reading();
    if (current.thread.joinable()) {
        current.thread.join();
    }
}
