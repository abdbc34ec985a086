/*
 * Checks how a logo is loaded: from the study's database, where kind 1 reads the study's own
 * picture and kind 2 the user's, and from raw bytes, where whatever cannot be used gives an empty
 * logo instead of an error.
 */
#include "tests/reports_engine/EngineFixture.h"

#include "reports/engine/Logotipo.h"

namespace zk::test {
namespace {

class LogotipoEstudo : public EngineFixture {};

TEST_F(LogotipoEstudo, ReadsEachKindFromItsTableOnce) {
    // Different sizes, so that a logo read from the wrong table shows.
    Exec(Estudo(), "UPDATE Estudo SET estu_logotipo = ?", {PngPicture(30, 20)});
    Exec(Estudo(), "UPDATE DadosUsuario SET daus_logotipo = ?", {PngPicture(10, 40)});
    const Logotipo estudo = Logotipo::DoEstudo(Estudo(), 1);
    const Logotipo usuario = Logotipo::DoEstudo(Estudo(), 2);
    EXPECT_EQ(estudo.imagem.size(), QSize(30, 20));
    EXPECT_EQ(usuario.imagem.size(), QSize(10, 40));
    EXPECT_EQ(estudo.bytes, PngPicture(30, 20));
    Exec(Estudo(), "UPDATE Estudo SET estu_logotipo = Null");
    EXPECT_TRUE(Logotipo::DoEstudo(Estudo(), 1).Vazio());
}

TEST(Logotipo, DamagedOrHugePicturesAreLeftOut) {
    // One pixel over the limit on a side; the picture is otherwise valid, so its width is what is
    // tested.
    QImage larga(Logotipo::kMaxLado + 1, 2, QImage::Format_Mono);
    larga.fill(0);
    QByteArray bytesLarga;
    QBuffer buffer(&bytesLarga);
    buffer.open(QIODevice::WriteOnly);
    larga.save(&buffer, "PNG");
    QByteArray truncada = PngPicture(8, 8);
    truncada.truncate(truncada.size() / 2);
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"empty", {}},
        {"not a picture", "GIF89a and nothing else"},
        {"cut short", truncada},
        {"wider than the limit", bytesLarga},
        {"more bytes than the limit", QByteArray(Logotipo::kMaxBytes + 1, 'x')},
    };
    for (const auto& c : casos) {
        const Logotipo logo = Logotipo::DeBytes(c.bytes);
        EXPECT_TRUE(logo.Vazio()) << c.nome;
    }
    // The picture that was cut short above, now whole, is accepted.
    EXPECT_FALSE(Logotipo::DeBytes(PngPicture(8, 8)).Vazio());
}

} // namespace
} // namespace zk::test
