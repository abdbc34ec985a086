/*
 * Checks the ways a host can reach the control: through Qt's meta-object, by member name or
 * numeric id through the dispatch tables, through events, and through the library's registration
 * entry points. The by-name and by-id calls take a list of variants, and values of by-reference
 * parameters are written back into that list. Errors leave as numbers, which errorOf turns into
 * something to compare. The registration tests share the process-wide control factory and a
 * registry store, so their fixture swaps the store for a temporary one and restores the factory
 * afterwards.
 */
#include "CelvixFixture.h"

#include "gridcontrol/CelvixDispatch.h"
#include "gridcontrol/CelvixIdentity.h"
#include "gridcontrol/CelvixRegistration.h"
#include "gridcontrol/cls_CboValues.h"
#include "platform/controls/ControlFactory.h"
#include "platform/registry/Registry.h"

#include <QMetaMethod>
#include <QTemporaryDir>

#include <set>

using namespace CelvixLib;
using zk::controls::ControlFactory;

namespace {

class CelvixInterface : public CelvixFixture {};

TEST_F(CelvixInterface, MembersAreCallableByNameThroughTheMetaObject) {
    fill(3, 2);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        grid, "jvk_SetValue", Qt::DirectConnection, Q_ARG(qint16, 2), Q_ARG(qint16, 1),
        Q_ARG(QString, QStringLiteral("by name")), Q_ARG(QString, QStringLiteral("key"))));
    QString value;
    // A direct connection runs the call at once, so the return value is ready for the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(grid, "jvk_GetValue", Qt::DirectConnection,
                                          Q_RETURN_ARG(QString, value), Q_ARG(qint16, 2),
                                          Q_ARG(qint16, 1)));
    EXPECT_EQ(value, QStringLiteral("by name"));
    EXPECT_EQ(grid->jvk_GetHideValue(2, 1), QStringLiteral("key"));

    // Members with arguments taken by reference, left out or passed.
    bool added = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(grid, "jvk_AddRow", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, added)));
    EXPECT_TRUE(added);
    qint16 newRow = 0;
    // fill(3, 2) left rows 0 to 2 and the call above added row 3, so this one reports 4 through
    // the reference.
    ASSERT_TRUE(QMetaObject::invokeMethod(grid, "jvk_AddRow", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, added),
                                          Q_ARG(CelvixLib::ByRef<qint16>, newRow)));
    EXPECT_EQ(newRow, 4);

    // Properties by name.
    EXPECT_EQ(grid->property("jvk_Rows").toInt(), 5);
    EXPECT_TRUE(grid->setProperty("jvk_EditColor", QStringLiteral("12648447")));
    EXPECT_EQ(grid->jvk_EditColor(), QStringLiteral("12648447"));
    EXPECT_EQ(grid->property("jvk_oFlexGrid").value<FlexGrid*>(), grid->jvk_oFlexGrid);
    // The inner grid by name, as hosts reach it.
    QObject* inner = grid->property("jvk_oFlexGrid").value<QObject*>();
    EXPECT_TRUE(inner->setProperty("Row", 1));
    qint32 width = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(inner, "ColWidth", Qt::DirectConnection,
                                          Q_RETURN_ARG(qint32, width), Q_ARG(int, 0)));
    EXPECT_EQ(width, FlexGrid::kDefaultColWidth);
}

TEST_F(CelvixInterface, EveryTableEntryNamesAMemberAndIdsAreUnique) {
    const QMetaObject* mo = grid->metaObject();
    std::set<qint32> ids;
    for (const DispatchEntry& e : celvixDispatchTable()) {
        EXPECT_TRUE(ids.insert(e.dispId).second) << e.name;
        if (e.kind == DispatchEntry::Kind::Method) {
            bool found = false;
            // Only the bare name is compared, because looking up a method index would need its
            // full signature with parameter types.
            for (int i = 0; i < mo->methodCount(); ++i) {
                found = found || mo->method(i).name() == e.name;
            }
            EXPECT_TRUE(found) << e.name;
        } else {
            EXPECT_GE(mo->indexOfProperty(e.name), 0) << e.name;
        }
    }
    // Fixed totals make a dropped or added table entry show up, which the loop over the table
    // alone would not notice.
    EXPECT_EQ(ids.size(), 59u);
    for (const EventEntry& e : celvixEventTable()) {
        EXPECT_GE(mo->indexOfSignal(e.signal), 0) << e.signal;
    }
    EXPECT_EQ(celvixEventTable().size(), 10u);
}

TEST_F(CelvixInterface, CallByDispatchIdAndByNameBehaveTheSame) {
    fill(3, 4);
    struct Call {
        qint32 dispId;
        const char* name;
        InvokeKind kind;
        QVariantList args;
    } calls[] = {
        {0x6003003A, "jvk_GetValue", InvokeKind::Method, {2, 1}},
        {0x60030035, "jvk_GetHideValue", InvokeKind::Method, {3, 2}},
        {0x6803000C, "jvk_Rows", InvokeKind::PropertyGet, {}},
        {0x60030055, "VerificaTeclaDirecao", InvokeKind::Method, {9}},
        {0x60030055, "VerificaTeclaDirecao", InvokeKind::Method, {13}},
        {0x6003004A, "jvk_GetColWidth", InvokeKind::Method, {QStringLiteral("1")}},
        {0x60030048, "jvk_GetCellBackColor", InvokeKind::Method, {1, 1}},
    };
    for (auto& c : calls) {
        // Each route gets its own copy, since a call may write results back into the list it is
        // given.
        QVariantList byIdArgs = c.args;
        QVariantList byNameArgs = c.args;
        const QVariant byId =
            invokeByDispId(grid, celvixDispatchTable(), c.dispId, c.kind, byIdArgs);
        const QVariant byName = invokeByName(grid, QString::fromLatin1(c.name), c.kind, byNameArgs);
        EXPECT_EQ(byId, byName) << c.name;
        // Two failed calls could also compare equal, both giving an invalid variant, so a real
        // result is required as well.
        EXPECT_TRUE(byId.isValid()) << c.name;
    }
    QVariantList args{9};
    EXPECT_TRUE(invokeByName(grid, QStringLiteral("VerificaTeclaDirecao"), InvokeKind::Method, args)
                    .toBool());
    args = {13};
    EXPECT_FALSE(
        invokeByName(grid, QStringLiteral("VerificaTeclaDirecao"), InvokeKind::Method, args)
            .toBool());
}

TEST_F(CelvixInterface, ReferenceArgumentsComeBackOnlyWhereTheyArePassed) {
    fill(3, 4);
    flex().setRow(3);
    flex().setCol(2);
    // Automation: the argument list gets the written values.
    QVariantList args{0, 0};
    // Both entries go in as 0 and come back as the current cell, row 3 and column 2.
    invokeByDispId(grid, celvixDispatchTable(), 0x60030014, InvokeKind::Method, args);
    EXPECT_EQ(args[0].toInt(), 3);
    EXPECT_EQ(args[1].toInt(), 2);
    args = {QVariant(0)};
    // The 0 is replaced by 3, the current row. From 5 rows, row 0 included, this call and the next
    // leave 3.
    invokeByName(grid, QStringLiteral("jvk_RemoveRow"), InvokeKind::Method, args);
    EXPECT_EQ(args[0].toInt(), 3);
    args = {};
    invokeByName(grid, QStringLiteral("jvk_RemoveRow"), InvokeKind::Method, args); // left out
    EXPECT_EQ(grid->jvk_Rows(), 3);
    // Entries 1 and 3 are references here: the text "x" returns empty and the colour "255" returns
    // "16777215".
    args = {1, QStringLiteral("x"), false, QStringLiteral("255")};
    invokeByName(grid, QStringLiteral("jvk_MergeCells"), InvokeKind::Method, args);
    EXPECT_EQ(args[1].toString(), QString());
    EXPECT_EQ(args[3].toString(), QStringLiteral("16777215"));

    // Direct calls: a constant is read and nothing is written; a variable gets the value.
    const qint16 constant = 0;
    // Columns 0 to 2 exist already, so K becomes 3, L becomes 4 and M becomes 5, which makes 6
    // columns.
    grid->jvk_AddCol(QStringLiteral("K"), constant);
    EXPECT_EQ(constant, 0);
    qint16 variable = 0;
    grid->jvk_AddCol(QStringLiteral("L"), variable);
    EXPECT_EQ(variable, 4);
    grid->jvk_AddCol(QStringLiteral("M"), 7); // a literal where a reference is declared
    EXPECT_EQ(grid->jvk_Cols(), 6);

    // Errors reach the caller the same way.
    args = {1, 99};
    // Failures are told apart by number: an index out of range gives 9, a missing argument 450 and
    // an unknown member 438.
    EXPECT_EQ(errorOf([&] {
                  invokeByName(grid, QStringLiteral("jvk_GetHideValue"), InvokeKind::Method, args);
              }),
              9);
    args = {1};
    EXPECT_EQ(errorOf([&] {
                  invokeByName(grid, QStringLiteral("jvk_GetValue"), InvokeKind::Method, args);
              }),
              450);
    EXPECT_EQ(errorOf([&] {
                  invokeByName(grid, QStringLiteral("jvk_Nothing"), InvokeKind::Method, args);
              }),
              438);
    // An enumeration and a hosted list object, by name and by identifier.
    args = {1, 2};
    invokeByName(grid, QStringLiteral("jvk_SetControl"), InvokeKind::Method, args);
    EXPECT_EQ(grid->jvk_GetControl(1), Control_ComboBox);
    grid->jvk_SetCboValues(1, {QStringLiteral("Alta"), QStringLiteral("Baixa")});
    cls_CboValues* list = grid->cboValues(1);
    args = {QStringList()};
    invokeByDispId(list, cboValuesDispatchTable(), 0x60030002, InvokeKind::Method, args);
    EXPECT_EQ(args[0].toStringList(), (QStringList{"Alta", "Baixa"}));
    args = {QStringLiteral("3")};
    // Putting the string "3" converts it to a number and makes the same list object answer for
    // column 3, so the pointer held above is still the one found.
    invokeByDispId(list, cboValuesDispatchTable(), 0x68030000, InvokeKind::PropertyPut, args);
    EXPECT_EQ(grid->cboValues(3), list);

    args = {QStringLiteral("abc")};
    EXPECT_EQ(errorOf([&] {
                  invokeByName(grid, QStringLiteral("jvk_Rows"), InvokeKind::PropertyPut, args);
              }),
              13);
}

TEST_F(CelvixInterface, ErrorsThroughTheMetaObjectReachTheCaller) {
    fill(2, 2);
    QString value;
    EXPECT_EQ(errorOf([&] {
                  QMetaObject::invokeMethod(grid, "jvk_GetHideValue", Qt::DirectConnection,
                                            Q_RETURN_ARG(QString, value), Q_ARG(qint16, 1),
                                            Q_ARG(qint16, 99));
              }),
              9);
    try {
        // With 2 data rows the grid has 3 in all, so 9 fixed rows are refused, and the direct
        // setter and the by-name put must report the same number.
        grid->setJvk_FixedRows(9);
        FAIL() << "no error";
    } catch (const CelvixError& e) {
        EXPECT_EQ(e.number(), -1001);
    }
    QVariantList args{9};
    EXPECT_EQ(errorOf([&] {
                  invokeByName(grid, QStringLiteral("jvk_FixedRows"), InvokeKind::PropertyPut,
                               args);
              }),
              -1001);
}

TEST_F(CelvixInterface, EventsCarryTheirArgumentsByReference) {
    fill(2, 1);
    std::vector<int> order;
    // The vector is filled before the answer is given: on the first call its size is 1, so the row
    // is confirmed; on the second it is 2, so the row is refused and the count stays at 3.
    QObject::connect(grid, &Celvix::jvkNewRow, grid, [&](bool& confirm) {
        order.push_back(grid->jvk_Rows()); // raised before the row exists
        confirm = order.size() < 2;
    });
    EXPECT_TRUE(grid->jvk_AddRow());
    EXPECT_FALSE(grid->jvk_AddRow());
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    EXPECT_EQ(grid->jvk_Rows(), 3);
}

TEST(CelvixLifecycle, VerificaTeclaDirecao) {
    Celvix grid;
    for (qint16 k : {9, 37, 38, 39, 40}) {
        EXPECT_TRUE(grid.VerificaTeclaDirecao(k)) << k;
    }
    // 36 and 41 sit just outside the accepted run from 37 to 40, so they pin both of its ends.
    for (qint16 k : {0, 8, 13, 36, 41, 27}) {
        EXPECT_FALSE(grid.VerificaTeclaDirecao(k)) << k;
    }
}

TEST(CelvixLifecycle, NewControlStartsEmpty) {
    Celvix grid;
    EXPECT_EQ(grid.jvk_Cols(), 0);
    EXPECT_EQ(grid.jvk_Rows(), 1);
    // Even with no columns the hidden value at (0, 0) can be read, while column 1 already fails
    // with 9.
    EXPECT_EQ(grid.jvk_GetHideValue(0, 0), QString());
    EXPECT_EQ(errorOf([&] { grid.jvk_GetHideValue(0, 1); }), 9);
    EXPECT_FALSE(grid.IsEditing());
    // The child widgets can be looked up by object name, and the first three must be the very
    // widgets that the public pointers hold.
    EXPECT_EQ(grid.findChild<QWidget*>(QStringLiteral("grdDados")), grid.jvk_oFlexGrid);
    EXPECT_EQ(grid.findChild<QWidget*>(QStringLiteral("txtCell")), grid.jvk_oTextBox);
    EXPECT_EQ(grid.findChild<QWidget*>(QStringLiteral("cboCell")), grid.jvk_oComboBox);
    EXPECT_NE(grid.findChild<QWidget*>(QStringLiteral("txtCellTemp")), nullptr);
    EXPECT_NE(grid.findChild<QWidget*>(QStringLiteral("picLogo")), nullptr);
}

// The per-user registry store of one test.
class CelvixRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Redirects the registry to a file in the temporary directory, so that registering does
        // not touch the user's real entries.
        zk::registry::setStorePath(dir.filePath(QStringLiteral("registry.ini")));
    }
    // Factory and resolver outlive a single test. One test unregisters the control and installs
    // its own resolver, so both are put back for those that follow.
    void TearDown() override {
        celvixRegisterFactory();
        ControlFactory::setLibraryResolver({});
    }
    QTemporaryDir dir;
};

TEST_F(CelvixRegistration, HostCreatesTheControlFromItsProgId) {
    // The library registered itself with the factory when it was loaded.
    ASSERT_TRUE(ControlFactory::isRegistered(QStringLiteral("CelvixLib.Celvix")));
    QWidget form;
    for (const QString& progId :
         {QStringLiteral("CelvixLib.Celvix"), QStringLiteral("celvixlib.celvix")}) {
        QWidget* w = ControlFactory::create(progId, &form);
        auto* control = qobject_cast<Celvix*>(w);
        ASSERT_NE(control, nullptr) << progId.toStdString();
        EXPECT_EQ(control->parentWidget(), &form);
        control->jvk_AddCol(QStringLiteral("Item"));
        EXPECT_EQ(control->jvk_Cols(), 1);
        // A living control must keep the library loaded, so the answer is 1 here; with none alive
        // it is 0.
        EXPECT_EQ(DllCanUnloadNow(), 1);
        delete control;
    }
    EXPECT_EQ(ControlFactory::create(QStringLiteral("CelvixLib.Other"), &form), nullptr);
}

TEST_F(CelvixRegistration, SelfRegistrationRecordsAndRemovesTheProgIdAndLibrary) {
    ASSERT_EQ(DllRegisterServer(), 0);
    auto progKey =
        zk::registry::openKey(QStringLiteral("Software\\Classes\\CelvixLib.Celvix\\CLSID"));
    ASSERT_TRUE(progKey);
    // An empty value name reads a key's default value. The program id leads to the class id, and
    // the class id's InprocServer32 key leads to the library path.
    EXPECT_EQ(zk::registry::queryValue(*progKey, QString()),
              QString::fromLatin1(Identity::kClassId));
    auto server = zk::registry::openKey(QStringLiteral("Software\\Classes\\CLSID\\") +
                                        QLatin1String(Identity::kClassId) +
                                        QStringLiteral("\\InprocServer32"));
    ASSERT_TRUE(server);
    const auto path = zk::registry::queryValue(*server, QString());
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->endsWith(QStringLiteral("libcelvix.so"))) << path->toStdString();

    // Removal has to take out both top keys, not just the subkeys read above.
    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(zk::registry::keyExists(QStringLiteral("Software\\Classes\\CelvixLib.Celvix")));
    EXPECT_FALSE(zk::registry::keyExists(QStringLiteral("Software\\Classes\\CLSID\\") +
                                         QLatin1String(Identity::kClassId)));
}

TEST_F(CelvixRegistration, FactoryLoadsARegisteredLibraryItDoesNotKnowYet) {
    ASSERT_EQ(DllRegisterServer(), 0);
    // Drops the factory's own entry, so creation fails until a resolver can name the library.
    ControlFactory::unregisterControl(QStringLiteral("CelvixLib.Celvix"));
    ASSERT_EQ(ControlFactory::create(QStringLiteral("CelvixLib.Celvix")), nullptr);
    // The host's resolver reads the library from the registry, as a container does.
    ControlFactory::setLibraryResolver([](const QString& progId) -> QString {
        // The path runs from program id to class id to library; a missing key on the way gives an
        // empty string, which names no library.
        auto clsid = zk::registry::openKey(QStringLiteral("Software\\Classes\\") + progId +
                                           QStringLiteral("\\CLSID"));
        if (!clsid) {
            return {};
        }
        auto server =
            zk::registry::openKey(QStringLiteral("Software\\Classes\\CLSID\\") +
                                  zk::registry::queryValue(*clsid, {}).value_or(QString()) +
                                  QStringLiteral("\\InprocServer32"));
        return server ? zk::registry::queryValue(*server, {}).value_or(QString()) : QString();
    });
    std::unique_ptr<QWidget> w(ControlFactory::create(QStringLiteral("CelvixLib.Celvix")));
    EXPECT_NE(qobject_cast<Celvix*>(w.get()), nullptr);
    EXPECT_TRUE(ControlFactory::isRegistered(QStringLiteral("CelvixLib.Celvix")));
}

TEST_F(CelvixRegistration, ClassObjectServesOnlyTheControl) {
    void* creator = nullptr;
    EXPECT_EQ(DllGetClassObject(Identity::kProgId, &creator), 0);
    EXPECT_NE(creator, nullptr);
    EXPECT_EQ(DllGetClassObject(Identity::kClassId, &creator), 0);
    // A refused request must also clear the pointer, which still holds the creator from the call
    // before.
    EXPECT_NE(DllGetClassObject("Other.Control", &creator), 0);
    EXPECT_EQ(creator, nullptr);
    // Handing out a class object creates no control, so the library may still be unloaded.
    EXPECT_EQ(DllCanUnloadNow(), 0);
}

} // namespace
