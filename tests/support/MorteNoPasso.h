#pragma once

// A kill (SIGKILL) right after each step of a file operation, as a user's kill -9 or a power cut
// meets it. A step is a name given to a file that went through: a rename or a link, whoever
// makes it (the program, Qt or the database engine); the writes and removals between two such
// steps leave nothing a kill could not also leave at the next one. The executable that links
// MorteNoPasso.cpp has those two calls pass through a counter of its own.

#include <functional>

namespace zk::test {

enum class FimDoFilho {
    Morto,    // killed right after its n-th step
    Terminou, // passo ended before an n-th step: n is past its last one
    Falhou,   // no child, or it ended otherwise
};

// Runs passo in a child process that is killed right after its n-th step (counted from 1). The
// parent then finds the files as the kill left them.
FimDoFilho MorreNoPasso(int n, const std::function<void()>& passo);

} // namespace zk::test
