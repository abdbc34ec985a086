/*
 * Holds one borrowed window pointer that this code never deletes; a later set replaces it.
 */
#include "data/MainWindowHook.h"

namespace {

MainWindowHook* gLent = nullptr;

} // namespace

MainWindowHook* MainWindow() {
    return gLent;
}

void SetMainWindow(MainWindowHook* window) {
    gLent = window;
}

void ReleaseMainWindow(MainWindowHook* window) {
    if (gLent == window)
        gLent = nullptr;
}
