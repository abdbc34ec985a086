/*
 * Turns stored logo bytes into a picture, refusing by stages: byte count, then the size in the
 * header, then the decoding itself. DoEstudo fetches the bytes from the study and leaves that
 * judgement to DeBytes.
 */
#include "reports/engine/Logotipo.h"

#include "data/cls_Database.h"

#include <QBuffer>
#include <QImageReader>

Logotipo Logotipo::DeBytes(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // QImageReader keeps this limit statically, so it applies to every later reader of the
    // program, not just to this one.
    reader.setAllocationLimit(kMaxMegabytes);
    // The header's size is checked before any pixel is decoded.
    const QSize tamanho = reader.size();
    if (!tamanho.isValid() || tamanho.width() > kMaxLado || tamanho.height() > kMaxLado)
        return {};
    QImage imagem;
    if (!reader.read(&imagem) || imagem.isNull())
        return {};
    return {bytes, imagem};
}

Logotipo Logotipo::DoEstudo(cls_Database& estudo, int iTipo) {
    const QString sql = iTipo == 2 ? QStringLiteral("select daus_logotipo from dadosusuario ")
                                   : QStringLiteral("select estu_logotipo from estudo ");
    Recordset rst;
    if (!estudo.OpenRst(rst, sql))
        return {};
    const QVariant valor = rst->value(0);
    rst->close();
    if (valor.isNull())
        return {};
    return DeBytes(valor.toByteArray());
}
