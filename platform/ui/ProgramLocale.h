#pragma once

namespace zk::ui {

// Before the application object exists: a machine left on the C or POSIX locale gives the
// process Brazilian Portuguese, so what Qt takes from the system (the file dialogs' dates and
// sizes) speaks the program's language too. Any other locale stays as it is.
void useProgramProcessLocaleWhenUnset();

// A machine left on the C or POSIX locale reads and writes numbers, dates and currency in
// Brazilian Portuguese, the program's own language; any other system locale stays as it is.
void useProgramLocaleWhenUnset();

} // namespace zk::ui
