/*
 * Asks the control factory for the grid by program id alone, which works only if loading the
 * library has already registered the control.
 */
#include "gridcontrol/Celvix.h"
#include "platform/controls/ControlFactory.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(CelvixHostFactory, CreatesTheControlRegisteredByTheLibraryAtLoad) {
    QWidget form;
    QWidget* w = zk::controls::ControlFactory::create(QStringLiteral("CelvixLib.Celvix"), &form);
    auto* grid = qobject_cast<CelvixLib::Celvix*>(w);
    ASSERT_NE(grid, nullptr);
    grid->jvk_AddCol(QStringLiteral("Item"));
    EXPECT_EQ(grid->jvk_Cols(), 1);
}

} // namespace
