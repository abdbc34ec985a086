#pragma once

class QWidget;

// Self-registration of the library, in the manner of an in-process control server. The store
// they write is the per-user registry layer (platform/registry).
extern "C" {
// Records the ProgID, the class and the library's path; 0 on success.
long DllRegisterServer();
// Removes what DllRegisterServer recorded; 0 on success.
long DllUnregisterServer();
// For the ProgID or class identifier given, fills *creator with a QWidget* (*)(QWidget* parent)
// that makes one control; 0 on success, CLASS_E_CLASSNOTAVAILABLE otherwise.
long DllGetClassObject(const char* classOrProgId, void** creator);
// 0 when no control of the library is alive, 1 otherwise.
long DllCanUnloadNow();
// Registers the control's creator with the control factory (done also when the library loads).
void celvixRegisterFactory();
}

namespace CelvixLib {
// Controls of the library now alive.
int celvixLiveInstances();
// The file of the loaded library.
const char* celvixLibraryPath();
} // namespace CelvixLib
