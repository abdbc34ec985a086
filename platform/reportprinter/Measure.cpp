/*
 * Turns loosely typed lengths, alignment codes, font sizes and colours into checked numbers, and
 * lengths and colours back into their stored form. The functions share no state and can be called
 * in any order. A value that fails its check is thrown back as a ReportPrinterError that quotes
 * it.
 */
#include "platform/reportprinter/Measure.h"

#include <QRegularExpression>

namespace zk::reportprinter {

ReportPrinterError::ReportPrinterError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

double ToTwips(const QVariant& value) {
    const auto refuse = [&] {
        return ReportPrinterError(QStringLiteral("Medida inválida: \"%1\".").arg(value.toString()));
    };
    if (value.typeId() != QMetaType::QString) {
        bool ok = false;
        const double twips = value.toDouble(&ok);
        if (!ok || twips < 0)
            throw refuse();
        return twips;
    }
    // The pattern admits no sign and only a point as decimal mark, so "-1cm" and "2,5cm" are
    // refused, while ".5in" passes and gives 720.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d*)?|\\.\\d+)\\s*(cm|mm|in|pt|tw)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(value.toString());
    if (!match.hasMatch())
        throw refuse();
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    if (unit == QLatin1String("cm"))
        return number * TwipsPerCm;
    if (unit == QLatin1String("mm"))
        return number * TwipsPerCm / 10.0;
    if (unit == QLatin1String("in"))
        return number * TwipsPerInch;
    if (unit == QLatin1String("pt"))
        return number * 20.0;
    // A bare number and the unit "tw" both end here, already in twips.
    return number;
}

// Two decimals are kept, so 1417.5 gives "2.50cm", and reading the text back can shift a length by
// up to about 2.8 twips.
QString CmText(double twips) {
    return QString::number(twips / TwipsPerCm, 'f', 2) + QStringLiteral("cm");
}

int CheckedAlign(const QVariant& value) {
    bool ok = false;
    const int code = value.toInt(&ok);
    if (!ok || code < 0 || code > 11)
        throw ReportPrinterError(QStringLiteral("Alinhamento inválido: %1.").arg(value.toString()));
    return code;
}

double CheckedFontSize(const QVariant& value) {
    bool ok = false;
    const double size = value.toDouble(&ok);
    if (!ok || size <= 0 || size > 1638)
        throw ReportPrinterError(
            QStringLiteral("Tamanho de fonte inválido: \"%1\".").arg(value.toString()));
    return size;
}

QColor FromBgr(const QVariant& value) {
    bool ok = false;
    const qlonglong bgr = value.typeId() == QMetaType::QString
                              ? value.toString().trimmed().toLongLong(&ok)
                              : value.toLongLong(&ok);
    if (!ok || bgr < 0 || bgr > 0xFFFFFF)
        throw ReportPrinterError(QStringLiteral("Cor inválida: \"%1\".").arg(value.toString()));
    // Red sits in the lowest byte: 33023 is 0x0080FF, which gives red 255, green 128 and blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Undoes FromBgr; alpha has no place in the number and is dropped.
qint64 ToBgr(const QColor& color) {
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

} // namespace zk::reportprinter
