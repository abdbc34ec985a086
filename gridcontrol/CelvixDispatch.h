#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <span>

class QObject;

namespace CelvixLib {

// The dispatch identifiers of the control's automation interface, so that a host holding a
// typed reference can call by identifier what a generic reference calls by name.
struct DispatchEntry {
    enum class Kind { Method, Property, Variable };
    qint32 dispId;
    const char* name;
    Kind kind;
};

struct EventEntry {
    qint32 dispId;
    const char* name;
    const char* signal; // normalised signal signature, for QMetaObject look-ups
};

std::span<const DispatchEntry> celvixDispatchTable();
std::span<const EventEntry> celvixEventTable();
std::span<const DispatchEntry> cboValuesDispatchTable();

const DispatchEntry* findDispatch(std::span<const DispatchEntry> table, qint32 dispId);
const DispatchEntry* findDispatch(std::span<const DispatchEntry> table, const QString& name);

enum class InvokeKind { Method, PropertyGet, PropertyPut };

// Calls a member by name as automation does: args are converted to the declared types, and
// arguments the member takes by reference are written back into args. A property get returns
// its value; a put takes its value from args[0]. Failures throw CelvixError: 438 for an unknown
// member, 450 for a wrong number of arguments.
QVariant invokeByName(QObject* target, const QString& name, InvokeKind kind, QVariantList& args);
// The same by dispatch identifier, through the table of target's class.
QVariant invokeByDispId(QObject* target, std::span<const DispatchEntry> table, qint32 dispId,
                        InvokeKind kind, QVariantList& args);

} // namespace CelvixLib
