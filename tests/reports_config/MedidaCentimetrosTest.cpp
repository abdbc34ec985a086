/*
 * Checks how a measure in centimetres is read from text, written back and refused. Reading gives a
 * Leitura together with a value, and that Leitura alone decides whether a refusal message is
 * shown. Writing goes two ways: from a number to the comma text of the dialogs, and from typed
 * text to the point-and-unit text of the printer. The messages are caught by a recording handler,
 * so no box has to be answered.
 */
#include "reports/config/MedidaCentimetros.h"
#include "platform/ui/MsgBox.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/RecordingUiHandler.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using MedidaCentimetros::Leitura;

TEST(MedidaCentimetros, ReadsCommaOrPointAndRefusesTheRest) {
    const struct {
        const char* texto;
        Leitura leitura;
        double valor;
    } casos[] = {
        {"2,5", Leitura::Numero, 2.5},
        {"2.5", Leitura::Numero, 2.5},
        {" 3 ", Leitura::Numero, 3},
        {"0", Leitura::Numero, 0},
        {",5", Leitura::Numero, 0.5},
        {"1.", Leitura::Numero, 1},
        {"+1,25", Leitura::Numero, 1.25},
        {"-0", Leitura::Numero, 0},
        {"", Leitura::Vazio, 0},
        {"   ", Leitura::Vazio, 0},
        {"-1", Leitura::Negativo, -1},
        {"-0,5", Leitura::Negativo, -0.5},
        {"abc", Leitura::Invalido, 0},
        {"1,2,3", Leitura::Invalido, 0},
        {"1.234,5", Leitura::Invalido, 0},
        {"1e3", Leitura::Invalido, 0},
        {"inf", Leitura::Invalido, 0},
        {"nan", Leitura::Invalido, 0},
        {"2 cm", Leitura::Invalido, 0},
        {"0x10", Leitura::Invalido, 0},
        {"2'; drop table print; --", Leitura::Invalido, 0},
    };
    // The same under either locale: the reading never depends on it.
    for (const QLocale& locale : {LocaleGuard::Brasil(), LocaleGuard::EstadosUnidos()}) {
        LocaleGuard guard(locale);
        for (const auto& c : casos) {
            const auto m = MedidaCentimetros::Le(QString::fromUtf8(c.texto));
            // Both halves of the result count: a negative measure keeps its value (-0,5 gives
            // Negativo and -0.5), while empty or invalid text gives 0. "-0" is a plain number,
            // because the comparison with zero ignores its sign.
            EXPECT_EQ(m.leitura, c.leitura) << c.texto;
            EXPECT_DOUBLE_EQ(m.valor, c.valor) << c.texto;
        }
    }
}

TEST(MedidaCentimetros, WritesForTheDialogsAndThePrinter) {
    EXPECT_EQ(MedidaCentimetros::Texto(1.5), "1,5");
    EXPECT_EQ(MedidaCentimetros::Texto(3), "3");
    EXPECT_EQ(MedidaCentimetros::Texto(0), "0");
    EXPECT_EQ(MedidaCentimetros::TextoImpressora("2,5"), "2.5cm");
    // An empty text gets no 0 put in front of it: only the unit comes out.
    EXPECT_EQ(MedidaCentimetros::TextoImpressora(""), "cm");
}

TEST(MedidaCentimetros, RefusalsAreSaidInTheSystemsWords) {
    RecordingUiHandler ui;
    // The result is true exactly when a message was shown, so an empty box passes as silently as a
    // number.
    EXPECT_FALSE(MedidaCentimetros::AvisaRecusa(Leitura::Numero));
    EXPECT_FALSE(MedidaCentimetros::AvisaRecusa(Leitura::Vazio));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(MedidaCentimetros::AvisaRecusa(Leitura::Negativo));
    EXPECT_TRUE(MedidaCentimetros::AvisaRecusa(Leitura::Invalido));
    // Stops the test here if a message is lacking, since the lines below index the list.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].prompt, "Não é possível definir valores negativos.");
    EXPECT_EQ(ui.messages[0].style, zk::ui::vbExclamation);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    EXPECT_EQ(ui.messages[1].prompt, "Não é possível definir valores que não sejam numéricos.");
}

} // namespace
} // namespace zk::test
