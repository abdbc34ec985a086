/*
 * Defines the virtual destructor out of line, which gives ControlSite's vtable one home.
 */
#include "platform/controls/ControlSite.h"

namespace zk::controls {

ControlSite::~ControlSite() = default;

} // namespace zk::controls
