#include "platform/machine.h"

namespace pip {

// Placeholder until the path language lands.
void Machine::draw_path(std::string_view) {}

} // namespace pip
