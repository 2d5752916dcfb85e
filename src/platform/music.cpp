#include "platform/machine.h"

namespace pip {

// Placeholder until the music language lands.
void Machine::play_music(std::string_view) {}

} // namespace pip
