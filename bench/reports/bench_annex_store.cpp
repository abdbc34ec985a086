// An annex body of about 1 MB (text and ten pictures as data: addresses) saved and read back
// through the annex store, beside the same body's toHtml()/setHtml() with a raw SQLCipher blob
// write and read of those bytes on the same connection. Prints the ratio.
#include "bench/reports/EstudoBench.h"
#include "platform/db/Connection.h"
#include "reports/config/cls_PrintConteudo.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Noise pictures (they do not compress) between paragraphs, about 1 MB of HTML in all.
QString Corpo() {
    // The fixed seed gives the same noise, and so the same body, on every run, which keeps runs
    // comparable.
    QRandomGenerator aleatorio(43);
    QString html;
    for (int f = 0; f < 10; ++f) {
        QImage img(110, 110, QImage::Format_RGB32);
        // Random pixels take about 3 bytes each in the PNG: 110 × 110 × 3 is 36,300 bytes, or some
        // 48,400 in base64, so the ten pictures make roughly half of the megabyte.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, aleatorio.generate() | 0xFF000000u);
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer is opened for writing first, so that save can encode into png.
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        html += QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"110\" "
                               "height=\"110\" /></p>")
                    .arg(QString::fromLatin1(png.toBase64()));
        for (int p = 0; p < 185; ++p)
            html += QStringLiteral("<p>Anexo %1, parágrafo %2: registro das condições de operação "
                                   "da unidade e das recomendações da equipe.</p>")
                        .arg(f + 1)
                        .arg(p + 1);
    }
    return html;
}

void AnexoSalvoELido(benchmark::State& state) {
    QTextDocument corpo;
    corpo.setHtml(Corpo());
    // Measured on toHtml() because those are the bytes the raw side writes, not the string Corpo
    // built.
    state.counters["corpo_kb"] = double(corpo.toHtml().toUtf8().size()) / 1024;
    sqlite3* h = gEstudo->Database->Connection().handle();
    cls_Database& db = *gEstudo->Database;
    zk::bench::Par(
        state,
        [&] {
            // Key 1 here and key 2 in the raw statements keep the two sides on separate rows of
            // print_anexos.
            int chave = 1;
            if (!cls_PrintConteudo::SalvaAnexo(chave, QStringLiteral("Anexo"), corpo, 1))
                return false;
            Recordset rst;
            if (!db.OpenRst(rst, QStringLiteral("select * from print_anexos where pran_pkey = ?"),
                            {chave}))
                return false;
            // Parsing the HTML back is part of the work on both sides; an empty document counts as
            // a failed read.
            QTextDocument lido;
            lido.setHtml(QString::fromUtf8(rst->value(QStringLiteral("pran_rtf")).toByteArray()));
            return !lido.isEmpty();
        },
        [&] {
            // SQLITE_STATIC below means SQLite does not copy the blob, so bytes must stay alive
            // and unchanged until escrita is finalized.
            const QByteArray bytes = corpo.toHtml().toUtf8();
            sqlite3_stmt* escrita = nullptr;
            sqlite3_stmt* leitura = nullptr;
            // The chain runs the steps in order and stops at the first failure, so COMMIT is
            // reached only after the insert returned SQLITE_DONE.
            bool ok = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_prepare_v2(h,
                                         "INSERT OR REPLACE INTO print_anexos (pran_pkey, "
                                         "pran_titulo, pran_retrato, pran_rtf) VALUES (2, "
                                         "'Anexo', 1, ?)",
                                         -1, &escrita, nullptr) == SQLITE_OK &&
                      sqlite3_bind_blob(escrita, 1, bytes.constData(), int(bytes.size()),
                                        SQLITE_STATIC) == SQLITE_OK &&
                      sqlite3_step(escrita) == SQLITE_DONE &&
                      sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            // Finalizing a null statement does nothing, so this also holds when the prepare was
            // not reached.
            sqlite3_finalize(escrita);
            QByteArray lidos;
            ok = ok &&
                 sqlite3_prepare_v2(h, "SELECT pran_rtf FROM print_anexos WHERE pran_pkey = 2", -1,
                                    &leitura, nullptr) == SQLITE_OK &&
                 sqlite3_step(leitura) == SQLITE_ROW;
            // The column's memory belongs to SQLite and is gone after finalize, so the bytes are
            // copied into lidos first.
            if (ok)
                lidos = QByteArray(static_cast<const char*>(sqlite3_column_blob(leitura, 0)),
                                   sqlite3_column_bytes(leitura, 0));
            sqlite3_finalize(leitura);
            QTextDocument lido;
            lido.setHtml(QString::fromUtf8(lidos));
            return ok && !lido.isEmpty();
        });
}

} // namespace

int main(int argc, char** argv) {
    return zk::bench::RodaParComEstudo(
        argc, argv, "AnexoSalvoELido",
        [](const QTemporaryDir& dir) {
            return zk::bench::AbreEstudoModelo(dir, QStringLiteral("anexos.zuv"));
        },
        AnexoSalvoELido);
}
