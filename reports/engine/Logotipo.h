#pragma once

#include <QByteArray>
#include <QImage>

class cls_Database;

// A logo of the report (1 the study's, 2 the user company's copy in the study): its stored
// bytes and the picture decoded from them, both read once for a whole report run. A logo that
// is missing, damaged or too large is empty and is left out.
struct Logotipo {
    QByteArray bytes;
    QImage imagem;

    bool Vazio() const { return imagem.isNull(); }

    // Decodes the bytes under the size limits below; an empty logo when they are refused.
    static Logotipo DeBytes(const QByteArray& bytes);
    // The study's logo of type 1 (estu_logotipo) or 2 (daus_logotipo).
    static Logotipo DoEstudo(cls_Database& estudo, int iTipo);

    // Limits of a logo: stored bytes, pixels per side and decoded memory.
    static constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxLado = 8000;
    static constexpr int kMaxMegabytes = 128;
};
