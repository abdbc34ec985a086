/*
 * Makes the control creatable from outside the library, by two routes that end in the same creator
 * function. Loading the library runs a static object that enters the creator in the control
 * factory under the ProgID; DllGetClassObject hands out the same function for a ProgID or class
 * identifier. DllRegisterServer separately records the identifiers and the library's path in the
 * registry, and DllUnregisterServer deletes the keys built by the same helpers, so both must keep
 * using them.
 */
#include "gridcontrol/CelvixRegistration.h"

#include "gridcontrol/Celvix.h"
#include "gridcontrol/CelvixIdentity.h"
#include "platform/controls/ControlFactory.h"
#include "platform/registry/Registry.h"

#include <QString>

#include <dlfcn.h>

namespace {

constexpr long kOk = 0;
constexpr long kFalse = 1;
constexpr long kClassNotAvailable = static_cast<long>(0x80040111);
constexpr long kRegistrationFailed = static_cast<long>(0x80040201);

QWidget* createCelvix(QWidget* parent) {
    return new CelvixLib::Celvix(parent);
}

QString classesKey(const QString& sub) {
    return QStringLiteral("Software\\Classes\\") + sub;
}

QString progIdKey() {
    return classesKey(QLatin1String(CelvixLib::Identity::kProgId));
}

QString clsidKey() {
    return classesKey(QStringLiteral("CLSID\\") + QLatin1String(CelvixLib::Identity::kClassId));
}

QString typeLibKey() {
    return classesKey(QStringLiteral("TypeLib\\") + QLatin1String(CelvixLib::Identity::kLibraryId));
}

// Creates the key, sets one value and closes the key even when setting failed; false means either
// step failed.
bool writeKey(const QString& path, const QString& name, const QString& value) {
    auto key = zk::registry::createKey(path);
    if (!key) {
        return false;
    }
    const bool ok = zk::registry::setValue(*key, name, value);
    zk::registry::closeKey(*key);
    return ok;
}

// The library registers its control with the factory as soon as it is loaded.
struct FactoryRegistrar {
    FactoryRegistrar() { celvixRegisterFactory(); }
};
// Exists only for its constructor, which runs during static initialisation, before any exported
// function is called from outside.
const FactoryRegistrar registrar;

} // namespace

const char* CelvixLib::celvixLibraryPath() {
    Dl_info info{};
    // The loader finds the file that contains the given address, so the function passed must be
    // one compiled into this library. The returned text belongs to the loader and must not be
    // freed.
    if (dladdr(reinterpret_cast<void*>(&createCelvix), &info) != 0 && info.dli_fname) {
        return info.dli_fname;
    }
    return "";
}

extern "C" {

void celvixRegisterFactory() {
    zk::controls::ControlFactory::registerControl(QLatin1String(CelvixLib::Identity::kProgId),
                                                  &createCelvix);
}

long DllRegisterServer() {
    using namespace CelvixLib::Identity;
    // The loader gives the path as bytes in the local encoding, hence the conversion; the same
    // path goes into the server and type library entries.
    const QString path = QString::fromLocal8Bit(CelvixLib::celvixLibraryPath());
    const QString clsid = QLatin1String(kClassId);
    const QString progId = QLatin1String(kProgId);
    // The chain stops at the first write that fails, and the entries written before it remain.
    const bool ok =
        writeKey(progIdKey(), QString(), QStringLiteral("Celvix")) &&
        writeKey(progIdKey() + QStringLiteral("\\CLSID"), QString(), clsid) &&
        writeKey(clsidKey(), QString(), QStringLiteral("Celvix")) &&
        writeKey(clsidKey() + QStringLiteral("\\ProgID"), QString(), progId) &&
        writeKey(clsidKey() + QStringLiteral("\\InprocServer32"), QString(), path) &&
        writeKey(clsidKey() + QStringLiteral("\\Control"), QString(), QString()) &&
        writeKey(clsidKey() + QStringLiteral("\\TypeLib"), QString(), QLatin1String(kLibraryId)) &&
        writeKey(clsidKey() + QStringLiteral("\\Version"), QString(), QLatin1String(kVersion)) &&
        writeKey(typeLibKey() + QStringLiteral("\\") + QLatin1String(kVersion), QString(),
                 QLatin1String(kLibraryName)) &&
        writeKey(typeLibKey() + QStringLiteral("\\") + QLatin1String(kVersion) +
                     QStringLiteral("\\") + QString::number(kLocale),
                 QString(), path);
    return ok ? kOk : kRegistrationFailed;
}

long DllUnregisterServer() {
    zk::registry::deleteKey(progIdKey());
    zk::registry::deleteKey(clsidKey());
    zk::registry::deleteKey(typeLibKey());
    return kOk;
}

long DllGetClassObject(const char* classOrProgId, void** creator) {
    if (!creator) {
        return kClassNotAvailable;
    }
    *creator = nullptr;
    // A null identifier is read as an empty one, so the comparisons below need no null check.
    // *creator is already null by then, so a refused identifier never leaves an old pointer
    // behind.
    const QString id = QString::fromLatin1(classOrProgId ? classOrProgId : "");
    if (id.compare(QLatin1String(CelvixLib::Identity::kProgId), Qt::CaseInsensitive) != 0 &&
        id.compare(QLatin1String(CelvixLib::Identity::kClassId), Qt::CaseInsensitive) != 0) {
        return kClassNotAvailable;
    }
    *creator = reinterpret_cast<void*>(&createCelvix);
    return kOk;
}

// Only living controls count here; a creator pointer obtained earlier does not keep the library
// loaded, so it must not be used after unloading.
long DllCanUnloadNow() {
    return CelvixLib::celvixLiveInstances() == 0 ? kOk : kFalse;
}

} // extern "C"
