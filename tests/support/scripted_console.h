// A console that keeps what is shown and types what it is told to.
#pragma once

#include <string>

#include "platform/dos/console.h"

namespace kur::test {

struct scripted_console : dos::console {
    void show(std::string_view text) override { screen += text; }

    bool key_waiting() override { return !keys.empty() && screen.find(keys_after) != std::string::npos; }

    std::optional<char> read_key() override {
        if (keys.empty()) {
            return std::nullopt;
        }
        const char key = keys.front();
        keys.erase(0, 1);
        return key;
    }

    std::string screen;
    std::string keys;
    std::string keys_after;  // the keys are pressed once the screen shows this
};

}  // namespace kur::test
