/*
 * Polls the machine until a key comes, reporting every pass and marking the empty ones idle.
 */
#include "program/wait_key.h"

namespace pip {

std::string wait_key(Program& program, LoopPass pass) {
    std::string key;
    while (key.empty()) {
        program.report_pass(pass);
        key = program.machine.read_key();
        if (key.empty()) {
            program.report_idle_pass();
        }
    }
    return key;
}

} // namespace pip
