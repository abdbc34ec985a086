#pragma once

// The What-If and Check-List windows as the rest of the program reaches them. Run
// InstalaJanelasWhatIfCheckList once at start-up: it lends the events picker to the guide
// commands, and the events list, the conformity list and the two template editors to the
// commands that open them.
void InstalaJanelasWhatIfCheckList();
