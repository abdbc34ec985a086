#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zk::controls {

// Creates controls from their ProgID, as a container creates an ActiveX control. A control
// library registers its creator when it is loaded; a host that finds no creator may name a
// resolver that gives the library file of a ProgID, and the factory then loads that library and
// asks its class-object entry point for the creator.
class ControlFactory {
public:
    using Creator = std::function<QWidget*(QWidget* parent)>;
    // Given the ProgID, the path of the library that serves it, or empty text.
    using LibraryResolver = std::function<QString(const QString& progId)>;
    // Signature of a library's class-object entry point: fills *creator with a function that
    // makes one control of the ProgID; 0 on success.
    using ClassObjectEntry = long (*)(const char* progId, void** creator);
    using RawCreator = QWidget* (*)(QWidget* parent);

    static void registerControl(const QString& progId, Creator creator);
    static void unregisterControl(const QString& progId);
    static bool isRegistered(const QString& progId);
    static void setLibraryResolver(LibraryResolver resolver);

    // A new control, or nullptr when no creator serves the ProgID (compared without regard to
    // case, as ProgIDs are).
    static QWidget* create(const QString& progId, QWidget* parent = nullptr);
};

} // namespace zk::controls
