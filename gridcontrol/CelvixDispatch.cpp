/*
 * Lets a host call a QObject's members late bound, by name or by number. A number is looked up in
 * one of the constant tables and turned into a name, and from there both ways run through
 * invokeByName and Qt's meta-object system. Methods and indexed properties go on to invokeMethod,
 * which converts the arguments, lays them out for the raw call and copies by-reference results
 * back into the caller's list; plain properties are read or written directly. An unknown name or a
 * wrong argument count throws before the member runs.
 */
#include "gridcontrol/CelvixDispatch.h"

#include "gridcontrol/ByRef.h"
#include "gridcontrol/CelvixError.h"
#include "gridcontrol/VbConvert.h"
#include "gridcontrol/eControl.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

#include <array>
#include <memory>

namespace CelvixLib {

namespace {

using K = DispatchEntry::Kind;

// The entries are searched one after another, so their order is free, but each name has to match a
// member the meta-object knows: the number leads to nothing else.
constexpr DispatchEntry kCelvix[] = {
    {0x40030024, "jvk_oFlexGrid", K::Variable},
    {0x40030025, "jvk_oComboBox", K::Variable},
    {0x40030026, "jvk_oTextBox", K::Variable},
    {0x40030029, "bValidateKey", K::Variable},
    {0x60030013, "jvk_GetControl", K::Method},
    {0x60030014, "jvk_ReturnPosition", K::Method},
    {0x6003002B, "jvk_SetControl", K::Method},
    {0x68030012, "jvk_NavegacaoAutomatica", K::Property},
    {0x68030011, "jvk_NavegacaoAutomatica_Key", K::Property},
    {0x68030010, "jvk_EditColor", K::Property},
    {0x6003002C, "jvk_AddCol", K::Method},
    {0x6003002D, "jvk_AddRow", K::Method},
    {0x6003002E, "jvk_SetValue", K::Method},
    {0x6803000F, "jvk_AutoSize", K::Property},
    {0x60030035, "jvk_GetHideValue", K::Method},
    {0x60030036, "jvk_GetHideValue2", K::Method},
    {0x60030038, "jvk_SetHideValue", K::Method},
    {0x60030039, "jvk_SetHideValue2", K::Method},
    {0x6003003A, "jvk_GetValue", K::Method},
    {0x6003003B, "jvk_RemoveRow", K::Method},
    {0x6803000E, "jvk_FixedCols", K::Property},
    {0x6803000D, "jvk_FixedRows", K::Property},
    {0x6003003C, "jvk_SetCboValues", K::Method},
    {0x6003003E, "jvk_ClearFlx", K::Method},
    {0x6803000C, "jvk_Rows", K::Property},
    {0x6803000B, "jvk_Cols", K::Property},
    {0x6003003F, "jvk_GetEditValue", K::Method},
    {0x60030040, "jvk_SetEditValue", K::Method},
    {0x60030041, "jvk_ColWidth", K::Method},
    {0x60030042, "jvk_CancelEdit", K::Method},
    {0x60030043, "jvk_RowPos", K::Method},
    {0x60030045, "jvk_CellBackColor", K::Method},
    {0x60030047, "jvk_MergeCells", K::Method},
    {0x60030048, "jvk_GetCellBackColor", K::Method},
    {0x60030049, "jvk_VerifyMerge", K::Method},
    {0x6003004A, "jvk_GetColWidth", K::Method},
    {0x6003004B, "jvk_InicioFlx", K::Method},
    {0x6003004C, "jvk_Recortar", K::Method},
    {0x6003004D, "jvk_Copiar", K::Method},
    {0x6003004E, "jvk_Colar", K::Method},
    {0x6003004F, "jvk_GotoRow", K::Method},
    {0x60030050, "jvk_Search", K::Method},
    {0x60030051, "jvk_MergePosition", K::Method},
    {0x60030052, "jvk_ZoomIn", K::Method},
    {0x60030053, "jvk_ZoomOut", K::Method},
    {0x6803000A, "jvk_ZoomFontSize", K::Property},
    {0x68030009, "jvk_ZoomColWidth", K::Property},
    {0x68030008, "jvk_ZoomRowHeight", K::Property},
    {0x60030054, "jvk_GoTo", K::Method},
    {0x60030055, "VerificaTeclaDirecao", K::Method},
    {0x68030005, "jvk_AutoEditMode", K::Property},
    {0x6003005A, "jvk_RowBackColor", K::Method},
    {0x6003005B, "IsEditing", K::Method},
    {0x68030004, "jvk_FixedRowHeight", K::Property},
    {0x68030003, "jvk_Font", K::Property},
    {0x68030002, "jvk_txtAutoSize", K::Property},
    {0x6003005E, "PegaLarguraPadrao", K::Method},
    {0x68030001, "jvk_txtAlign", K::Property},
    {0x68030000, "jvk_cboAlign", K::Property},
};

// A look-up by signature compares the whole text, so a changed parameter of a signal has to be
// changed here as well, without spaces.
constexpr EventEntry kEvents[] = {
    {1, "jvkValidateTextBox", "jvkValidateTextBox(qint16&,qint16&,QString&,bool&)"},
    {2, "jvkBeforeEditTextBox", "jvkBeforeEditTextBox(qint16&,qint16&,QString&,bool&)"},
    {3, "jvkEditingTextBox", "jvkEditingTextBox(qint16&,qint16&,QString&,bool&)"},
    {4, "jvkValidateComboBox", "jvkValidateComboBox(qint16&,qint16&,QString&,bool&)"},
    {5, "jvkBeforeEditComboBox", "jvkBeforeEditComboBox(qint16&,qint16&,QString&,bool&)"},
    {6, "jvkClickFlx", "jvkClickFlx(qint16&,qint16&,QString&)"},
    {7, "jvkLastRow", "jvkLastRow(qint16&,qint16&,bool&)"},
    {8, "jvkRowColChange", "jvkRowColChange(qint16&,qint16&,QString&)"},
    {9, "jvkNewRow", "jvkNewRow(bool&)"},
    {10, "jvkKeyPress", "jvkKeyPress(qint16&,qint16&,qint16&)"},
};

// These numbers count for this table alone: 0x68030000 is Col here and jvk_cboAlign in kCelvix, so
// the table passed must belong to the target's class.
constexpr DispatchEntry kCboValues[] = {
    {0x68030000, "Col", K::Property},
    {0x60030001, "SetVetValues", K::Method},
    {0x60030002, "GetVetValues", K::Method},
};

constexpr int kUnknownMember = 438;
constexpr int kWrongArgumentCount = 450;

CelvixError unknownMember(const QString& name) {
    return CelvixError(kUnknownMember, QStringLiteral("CelvixLib"),
                       QStringLiteral("Object doesn't support this property or method: ") + name);
}

CelvixError wrongArguments() {
    return CelvixError(kWrongArgumentCount, QStringLiteral("CelvixLib"),
                       QStringLiteral("Wrong number of arguments or invalid property assignment"));
}

// A value converted to a declared type, kept alive for the call.
QVariant convertTo(const QVariant& value, QMetaType type) {
    switch (type.id()) {
    case QMetaType::Short:
        return QVariant::fromValue(VbConvert::toInteger(value));
    case QMetaType::Int:
        return QVariant::fromValue(VbConvert::toLong(value));
    case QMetaType::Bool:
        // Text is checked for the two words first, ignoring case and outer blanks; other text has
        // to convert as a number, so "2" gives true and "0" false.
        if (value.metaType().id() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
                return true;
            }
            if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
                return false;
            }
        }
        return value.isValid() ? QVariant(VbConvert::toLong(value) != 0) : QVariant(false);
    case QMetaType::QString:
        return value.isValid() ? value.toString() : QString();
    case QMetaType::QVariant:
        return QVariant::fromValue(value);
    default:
        // The value is wrapped as the enum itself, not as a number, since invokeMethod hands the
        // address of what the variant holds straight to the member.
        if (type == QMetaType::fromType<eControl>()) {
            return QVariant::fromValue(static_cast<eControl>(VbConvert::toInteger(value)));
        }
        if (type == QMetaType::fromType<QStringList>()) {
            return value.toStringList();
        }
        QVariant v = value;
        if (!v.convert(type)) {
            throw CelvixError::typeMismatch();
        }
        return v;
    }
}

// Takes the first method, base classes first, with this name in any case and this many parameters;
// overloads differing only in type are not told apart. Default arguments work because moc lists a
// shorter variant for each one left out. nameFound lets the caller tell a wrong count from an
// unknown name.
QMetaMethod findMethod(const QMetaObject* mo, const QByteArray& name, int argc, bool& nameFound) {
    nameFound = false;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name().compare(name, Qt::CaseInsensitive) == 0) {
            nameFound = true;
            if (m.parameterCount() == argc) {
                return m;
            }
        }
    }
    return {};
}

QVariant invokeMethod(QObject* target, const QString& name, QVariantList& args) {
    bool nameFound = false;
    const QMetaMethod m = findMethod(target->metaObject(), name.toLatin1(), args.size(), nameFound);
    if (!m.isValid()) {
        throw nameFound ? wrongArguments() : unknownMember(name);
    }
    constexpr int kMaxArgs = 10;
    // The arrays below have kMaxArgs places, so a longer list must stop before the loop indexes
    // them.
    if (args.size() > kMaxArgs) {
        throw wrongArguments();
    }
    // Slot 0 is for the return value and argument i goes in slot i + 1. The pointers lead into the
    // arrays below, which must therefore outlive the call and stay in place.
    std::array<void*, kMaxArgs + 1> a{};
    std::array<QVariant, kMaxArgs> converted;
    std::array<qint16, kMaxArgs> shorts{};
    std::array<QString, kMaxArgs> texts;
    std::array<std::unique_ptr<ByRef<qint16>>, kMaxArgs> shortRefs;
    std::array<std::unique_ptr<ByRef<QString>>, kMaxArgs> textRefs;
    std::array<std::unique_ptr<QStringList>, kMaxArgs> listRefs;
    for (int i = 0; i < args.size(); ++i) {
        const QMetaType type = m.parameterMetaType(i);
        // The member writes through the ByRef into shorts[i], which is read back after the call; a
        // filled shortRefs[i] marks the argument as one to return.
        if (type == QMetaType::fromType<ByRef<qint16>>()) {
            shorts[i] = VbConvert::toInteger(args[i]);
            shortRefs[i] = std::make_unique<ByRef<qint16>>(shorts[i]);
            a[i + 1] = shortRefs[i].get();
        } else if (type == QMetaType::fromType<ByRef<QString>>()) {
            texts[i] = args[i].toString();
            textRefs[i] = std::make_unique<ByRef<QString>>(texts[i]);
            a[i + 1] = textRefs[i].get();
        } else if (m.parameterTypeName(i) == "QStringList&") {
            listRefs[i] = std::make_unique<QStringList>(args[i].toStringList());
            a[i + 1] = listRefs[i].get();
        } else {
            converted[i] = convertTo(args[i], type);
            a[i + 1] = converted[i].data();
        }
    }
    QVariant result;
    // The member's result is assigned into an object that must already exist, so one of the
    // declared type is made first. For a void method slot 0 stays null and the returned variant
    // invalid.
    if (m.returnMetaType().isValid() && m.returnMetaType().id() != QMetaType::Void) {
        result = QVariant(m.returnMetaType());
        a[0] = result.data();
    }
    // This call checks neither count nor types, so both must be right by now. It runs in the
    // calling thread, and if the member throws, the write-back is skipped and args keeps the
    // caller's values.
    QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, m.methodIndex(), a.data());
    // Arguments taken by reference come back to the caller.
    for (int i = 0; i < args.size(); ++i) {
        if (shortRefs[i]) {
            args[i] = QVariant::fromValue(shorts[i]);
        } else if (textRefs[i]) {
            args[i] = texts[i];
        } else if (listRefs[i]) {
            args[i] = *listRefs[i];
        }
    }
    return result;
}

} // namespace

// The spans view arrays that live as long as the program, so a caller may keep them and the
// entries found in them.
std::span<const DispatchEntry> celvixDispatchTable() {
    return kCelvix;
}

std::span<const EventEntry> celvixEventTable() {
    return kEvents;
}

std::span<const DispatchEntry> cboValuesDispatchTable() {
    return kCboValues;
}

const DispatchEntry* findDispatch(std::span<const DispatchEntry> table, qint32 dispId) {
    for (const DispatchEntry& e : table) {
        if (e.dispId == dispId) {
            return &e;
        }
    }
    return nullptr;
}

const DispatchEntry* findDispatch(std::span<const DispatchEntry> table, const QString& name) {
    for (const DispatchEntry& e : table) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) {
            return &e;
        }
    }
    return nullptr;
}

QVariant invokeByName(QObject* target, const QString& name, InvokeKind kind, QVariantList& args) {
    if (kind == InvokeKind::Method) {
        return invokeMethod(target, name, args);
    }
    const QMetaObject* mo = target->metaObject();
    // An indexed property (the inner grid's RowHeight(row), TextMatrix(row, col) …): its get is
    // the member of that name taking the indexes, its put the set member taking them and the
    // value last.
    if (kind == InvokeKind::PropertyGet && !args.isEmpty()) {
        return invokeMethod(target, name, args);
    }
    // A put of RowHeight with 3 and 300 becomes setRowHeight(3, 300). It works on a copy, so what
    // the set member writes back does not reach the caller's args.
    if (kind == InvokeKind::PropertyPut && args.size() > 1) {
        QVariantList all = args;
        invokeMethod(target, QStringLiteral("set") + name, all);
        return {};
    }
    // Unlike findMethod, this look-up heeds case, so a property name must be spelled as declared.
    const int index = mo->indexOfProperty(name.toLatin1().constData());
    if (index < 0) {
        throw unknownMember(name);
    }
    const QMetaProperty prop = mo->property(index);
    if (kind == InvokeKind::PropertyGet) {
        if (!args.isEmpty()) {
            throw wrongArguments();
        }
        return prop.read(target);
    }
    // Puts with more than one argument have left above, so this stops one with no value, or one to
    // a read-only property.
    if (args.size() != 1 || !prop.isWritable()) {
        throw wrongArguments();
    }
    prop.write(target, convertTo(args[0], prop.metaType()));
    return {};
}

// The table gives only the name; its kind is not compared with the one asked for. 0x6803000C with
// PropertyGet reads jvk_Rows, and a number not in the table is named in the error in hexadecimal.
QVariant invokeByDispId(QObject* target, std::span<const DispatchEntry> table, qint32 dispId,
                        InvokeKind kind, QVariantList& args) {
    const DispatchEntry* e = findDispatch(table, dispId);
    if (!e) {
        throw unknownMember(QString::number(dispId, 16));
    }
    return invokeByName(target, QString::fromLatin1(e->name), kind, args);
}

} // namespace CelvixLib
