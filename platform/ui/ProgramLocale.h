#pragma once

namespace zk::ui {

// A machine left on the C or POSIX locale reads and writes numbers, dates and currency in
// Brazilian Portuguese, the program's own language; any other system locale stays as it is.
void useProgramLocaleWhenUnset();

} // namespace zk::ui
