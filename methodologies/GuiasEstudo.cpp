/*
 * Supplies the text and list logic behind the guide pickers. EntradasGuia reads a bank's entries,
 * and the Insere functions compute the cell text after one is chosen. For the category checklist,
 * CategoriasMarcadas reads the cell text into ticks and MontaTextoRetorno turns ticks back into
 * text. Apart from the query and the message box in VerificaDadoListBox, the functions work on
 * their arguments alone.
 */
#include "methodologies/GuiasEstudo.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"

#include <QSet>

#include <algorithm>

namespace GuiasEstudo {

QStringList EntradasGuia(cls_Database& db, const QString& sChaveGuia) {
    QStringList entradas;
    if (sChaveGuia.trimmed().isEmpty() || !db.Connected())
        return entradas;
    Recordset rst;
    if (!db.OpenRst(rst,
                    QStringLiteral("select guit_descri from guiaItem where guit_guia_fkey = ? "
                                   "order by guit_descri"),
                    {sChaveGuia}))
        return entradas;
    for (; !rst->eof(); rst->moveNext()) {
        const QVariant v = rst->value(QStringLiteral("guit_descri"));
        entradas << (v.isNull() ? QString() : v.toString());
    }
    return entradas;
}

QString InsereEntrada(const QString& sTexto, int iInicio, int iSelecao, const QString& sEntrada,
                      const QString& sSufixo) {
    const int n = static_cast<int>(sTexto.size());
    // Clamping keeps both ends inside the text. In "abcdef" with start 2 and length 3, fim is 5
    // and the result is "ab", the entry, "f" and the suffix.
    const int inicio = std::clamp(iInicio, 0, n);
    const int fim = std::clamp(inicio + std::max(iSelecao, 0), inicio, n);
    if (inicio == 0 || (inicio == n && fim == n))
        return sTexto + sEntrada + sSufixo;
    return sTexto.left(inicio) + sEntrada + sTexto.mid(fim) + sSufixo;
}

QString InsereModoFalha(const QString& sTexto, int iInicio, int iSelecao, const QString& sModo,
                        const QString& sQuebra) {
    const QString sEspaco = QStringLiteral(" ");
    // The empty text is excluded so that a first mode does not begin with blank lines. "abc" with
    // the caret at 3 becomes "abc", two breaks, the mode and a space.
    if (!sTexto.isEmpty() && iInicio >= sTexto.size() && iSelecao <= 0)
        return sTexto + sQuebra + sQuebra + sModo + sEspaco;
    return InsereEntrada(sTexto, iInicio, iSelecao, sModo, sEspaco);
}

QList<bool> CategoriasMarcadas(const QString& sTexto, const QStringList& vCodigos) {
    QSet<QString> vNaCelula;
    // Turning CR into LF lets any line ending split; the empty lines a CR LF pair leaves are
    // dropped.
    for (const QString& sLinha : QString(sTexto).replace(u'\r', u'\n').split(u'\n'))
        if (const QString s = TrimEspacos(sLinha).toUpper(); !s.isEmpty())
            vNaCelula.insert(s);
    QList<bool> vMarcados;
    for (const QString& sCodigo : vCodigos) {
        const QString s = TrimEspacos(sCodigo).toUpper();
        // One flag per code, in the same order, as MontaTextoRetorno needs. A blank code is never
        // ticked.
        vMarcados.append(!s.isEmpty() && vNaCelula.contains(s));
    }
    return vMarcados;
}

QString MontaTextoRetorno(const QStringList& vCodigos, const QList<bool>& vMarcados) {
    QStringList vEscolhidos;
    // Stops at the shorter list, so a code without a flag counts as not ticked.
    for (int i = 0; i < vCodigos.size() && i < vMarcados.size(); ++i)
        if (vMarcados[i])
            vEscolhidos.append(vCodigos[i]);
    return vEscolhidos.join(QStringLiteral("\r\n\r\n"));
}

bool VerificaDadoListBox(const QString& sDado, const QStringList& vLista) {
    const QString sNovo = TrimEspacos(sDado).toUpper();
    for (const QString& s : vLista)
        if (TrimEspacos(s).toUpper() == sNovo) {
            // The message is shown here, so a caller needs only to stop on False.
            zk::ui::MsgBox(QStringLiteral("Já existe este item."), zk::ui::vbCritical,
                           QString::fromLatin1(zk::ui::kAppTitle));
            return false;
        }
    return true;
}

} // namespace GuiasEstudo
