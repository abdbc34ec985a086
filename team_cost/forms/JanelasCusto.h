#pragma once

// Hands the team and cost windows to the commands that open them: the sector team, the global
// member list, the cost analyses and the two cost sheets.
void InstalaJanelasCusto();
