#include "platform/machine.h"

namespace pip {

// Placeholders until rectangle save and put land.
bool Machine::save_rectangle(int, int, int, int, ImageBuffer&) {
    return false;
}

void Machine::restore_rectangle(int, int, const ImageBuffer&, PutAction) {}

} // namespace pip
