#include "countdown/countdown.h"

namespace pip {

// Placeholders until the countdown lands.
void set_countdown(Program&) {}
void check_countdown(Program&) {}
void times_up(Program&) {}
void restart_countdown(Program&) {}
std::string wait_key(Machine& machine) {
    std::string key;
    while (key.empty()) {
        key = machine.read_key();
    }
    return key;
}
int numeric_value(std::string_view) {
    return 0;
}

} // namespace pip
