// The rules the walk checks after every step, on every open sheet and against the study file.
#include "tests/walk/Passeio.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>

namespace zk::test {

using CelvixLib::Celvix;

namespace {

// The revision colours as the grid holds them (BGR); a cell never coloured shows white.
constexpr qint32 kNovo = 12648384;
constexpr qint32 kAlterado = 12648447;
constexpr qint32 kBranco = 16777215;

QString NomeDaCor(qint32 cor) {
    switch (cor) {
    case kNovo:
        return QStringLiteral("light green (new item)");
    case kAlterado:
        return QStringLiteral("light yellow (changed)");
    case kBranco:
    case 0:
        return QStringLiteral("white");
    default:
        return QString::number(cor);
    }
}

// The same text as the previous revision's: blanks at the ends and case aside, line breaks
// counted.
bool MesmoTexto(const QString& anterior, const QString& atual) {
    return SemBrancos(anterior).compare(SemBrancos(atual), Qt::CaseInsensitive) == 0;
}

} // namespace

QString Passeio::RegrasDasCores(Folha f) const {
    const Celvix* g = Grade(f);
    if (!g)
        return {};
    const QString revisao = gEstudo->PkeyRevisao();
    const bool primeira = revisao == u"101";
    // The cell under an open editor is coloured when its edit is committed.
    const auto editada = CelulaEditada(*g);
    const QList<int> colunas = ColunasVisiveis(*g);
    for (int r = 1; r < g->jvk_Rows(); ++r) {
        if (g->jvk_VerifyMerge(qint16(r)))
            continue;
        // A row added since the sheet was loaded has no item of the previous revision yet; a
        // saved new item refers to itself.
        const QString anterior = g->jvk_GetHideValue2(qint16(r), 0);
        const bool nova =
            anterior.trimmed().isEmpty() || anterior.startsWith(revisao, Qt::CaseInsensitive);
        // The previous revision is closed: its texts, read once, stay as they are.
        if (!primeira && !nova && !textosAnteriores.contains(anterior.toUpper())) {
            QHash<QString, QString>& textos = textosAnteriores[anterior.toUpper()];
            Recordset rst;
            gEstudo->Database->OpenRst(
                rst,
                "select itco_esco_fkey, itco_descri from ItemConteudo where itco_item_fkey = ?",
                {anterior});
            for (; rst && !rst->eof(); rst->moveNext())
                textos.insert(rst->value(0).toString().toUpper(), rst->value(1).toString());
        }
        // column key -> the previous revision's text
        const QHash<QString, QString> textos = textosAnteriores.value(anterior.toUpper());
        for (int c : colunas) {
            if (editada == std::pair{r, c})
                continue;
            const qint32 cor = g->jvk_oFlexGrid->CellBackColorAt(r, c);
            const QString texto = g->jvk_GetValue(qint16(r), qint16(c));
            qint32 devida = kBranco;
            QString motivo;
            if (primeira) {
                if (cor != kNovo && cor != kAlterado)
                    continue;
                motivo = QStringLiteral("revision 0 is never coloured");
            } else if (nova) {
                devida = kNovo;
                motivo = QStringLiteral("its item is new in revision %1").arg(revisao);
            } else {
                const QString coluna = g->jvk_GetHideValue(0, qint16(c)).toUpper();
                const auto antes = textos.constFind(coluna);
                if (antes == textos.cend() || !MesmoTexto(*antes, texto))
                    devida = kAlterado;
                motivo = antes == textos.cend()
                             ? QStringLiteral("the previous revision's item %1 has no such cell")
                                   .arg(anterior)
                             : QStringLiteral("the previous revision's item %1 held \"%2\"")
                                   .arg(anterior, Normaliza(*antes));
            }
            if ((cor == 0 ? kBranco : cor) != devida)
                return QStringLiteral("%1's cell (%2,%3) \"%4\" is %5 where %6 is due: %7")
                    .arg(Nome(f))
                    .arg(r)
                    .arg(c)
                    .arg(Normaliza(texto), NomeDaCor(cor), NomeDaCor(devida), motivo);
        }
    }
    return {};
}

QString Passeio::RegrasDaFolha(Folha f, bool exata) {
    const Celvix* g = Grade(f);
    if (!g)
        return {};
    const QString nome = Nome(f);
    for (int c = 0; c < g->jvk_Cols(); ++c) {
        const QString coluna = g->jvk_GetHideValue(0, qint16(c)).toUpper();
        const bool oculta = f == Folha::Itens ? colunasResultado.contains(coluna)
                                              : ocultasResultados.contains(coluna);
        if (oculta && g->jvk_GetColWidth(qint16(c)) != 0)
            return nome + QStringLiteral(": hidden column %1 is %2 wide")
                              .arg(c)
                              .arg(g->jvk_GetColWidth(qint16(c)));
    }
    // A deleted item's row shows only the program's own words on it.
    static const QRegularExpression excluido(
        QStringLiteral("^Excluído item número .* da revisão anterior\\.$"));
    for (int r = 1; r < g->jvk_Rows(); ++r)
        if (g->jvk_VerifyMerge(qint16(r)))
            for (int c = 1; c < g->jvk_Cols(); ++c)
                if (!excluido.match(g->jvk_GetValue(qint16(r), qint16(c))).hasMatch())
                    return nome + QStringLiteral(": the deleted item's row %1 holds \"%2\" in "
                                                 "column %3")
                                      .arg(r)
                                      .arg(g->jvk_GetValue(qint16(r), qint16(c)))
                                      .arg(c);
    // Numbers run on across the sectors: a sector's first live item follows the live items the
    // file holds in the sectors before it.
    int numero = ItensAntes(SetorDa(f));
    for (int r = 1; r < g->jvk_Rows(); ++r) {
        if (g->jvk_VerifyMerge(qint16(r)))
            continue;
        if (g->jvk_GetValue(qint16(r), 0).trimmed() != QString::number(++numero))
            return nome + QStringLiteral(" of sector %1: row %2 is numbered \"%3\", not %4")
                              .arg(SetorDa(f))
                              .arg(r)
                              .arg(g->jvk_GetValue(qint16(r), 0))
                              .arg(numero);
    }
    // A sheet marked saved, and any sheet of a closed revision, shows what the file holds (blanks
    // at the ends of a text aside, whose change alone leaves a sheet saved, unless it was just
    // saved or opened); an unsaved one still lists the file's items (results sheet) and their
    // saved results (items sheet).
    const bool inteira = Salva(f) || !RevisaoAberta();
    if (const QString d = DiferencaDoArquivo(f, inteira, exata); !d.isEmpty())
        return QStringLiteral("%1 of sector %2 (%3) differs from the file: %4")
            .arg(nome, SetorDa(f),
                 exata              ? "just saved or opened"
                 : !RevisaoAberta() ? "closed revision"
                 : Salva(f)         ? "marked saved"
                                    : "unsaved",
                 d);
    return {};
}

QString Passeio::RegrasDoSalvamento(const RetratoFolha& itensAntes, const RetratoFolha& resAntes) {
    // A sheet the step saved: the same window, unsaved before (or holding an edit a save asked
    // for commits first), and saved now.
    const auto salvaNoPasso = [this](const RetratoFolha& antes, Folha f) {
        QWidget* janela = Janela(f);
        return janela && antes.janela == janela &&
               (!antes.salva || (antes.editando && salvas.contains(f))) && Salva(f);
    };
    // The items saved in the step: the texts stay as typed, and the results sheet of the sector
    // shows the results typed there under the items they were typed for.
    const bool itensSalvos = salvaNoPasso(itensAntes, Folha::Itens);
    if (itensSalvos) {
        const RetratoFolha agora = Retrata(Folha::Itens);
        for (int k = 0; k < agora.linhas.size() && k < itensAntes.linhas.size(); ++k)
            for (int c = 0; c < agora.colunas.size(); ++c)
                if (!colunasResultado.contains(agora.colunas[c]) &&
                    agora.linhas[k].value(c) != itensAntes.linhas[k].value(c))
                    return QStringLiteral("the items save changed row %1 column %2 from \"%3\" "
                                          "to \"%4\"")
                        .arg(k + 1)
                        .arg(c + 1)
                        .arg(itensAntes.linhas[k].value(c), agora.linhas[k].value(c));
        if (Res() && resAntes.janela == Res() && resAntes.setor == itensAntes.setor) {
            Resultados digitados;
            for (int k = 0; k < resAntes.linhas.size(); ++k) {
                if (resAntes.excluidas[k])
                    continue;
                QHash<QString, QString>& linha = digitados[resAntes.chaves[k]];
                for (int c = 0; c < resAntes.colunas.size(); ++c)
                    if (colunasResultado.contains(resAntes.colunas[c]) &&
                        !resAntes.linhas[k].value(c).trimmed().isEmpty())
                        linha[resAntes.colunas[c]] = resAntes.linhas[k].value(c).trimmed();
            }
            Resultados esperados;
            for (int k = 0; k < agora.chaves.size() && k < itensAntes.chaves.size(); ++k) {
                if (agora.excluidas[k])
                    continue;
                const QHash<QString, QString> r = digitados.value(itensAntes.chaves[k]);
                if (!r.isEmpty())
                    esperados[agora.chaves[k]] = r;
            }
            Resultados mostrados = ResultadosDaFolha(*Grade(Folha::Resultados));
            mostrados.removeIf([](const auto& i) { return i.value().isEmpty(); });
            if (mostrados != esperados)
                return QStringLiteral("after the items save the results sheet shows {%1}, "
                                      "typed {%2}")
                    .arg(Descreve(mostrados), Descreve(esperados));
        }
    }
    // The results saved in the step: as they were typed. (An items save builds the sheet of its
    // sector again, saved when it held nothing unsaved: the rule above is the one for it.)
    if (salvaNoPasso(resAntes, Folha::Resultados) &&
        !(itensSalvos && resAntes.setor == itensAntes.setor)) {
        const RetratoFolha agora = Retrata(Folha::Resultados);
        if (agora.linhas != resAntes.linhas) {
            // The first cell that changed, when the rows are the same.
            for (int k = 0; k < agora.linhas.size() && k < resAntes.linhas.size(); ++k)
                for (int c = 0; c < agora.linhas[k].size(); ++c)
                    if (agora.linhas[k][c] != resAntes.linhas[k].value(c))
                        return QStringLiteral("the results save changed row %1 column %2 from "
                                              "\"%3\" to \"%4\"; the sheet:\n  %5")
                            .arg(k + 1)
                            .arg(c + 1)
                            .arg(resAntes.linhas[k].value(c), agora.linhas[k][c],
                                 Conteudo(*Grade(Folha::Resultados)));
            return QStringLiteral("the results save changed the rows of the sheet:\n  %1")
                .arg(Conteudo(*Grade(Folha::Resultados)));
        }
    }
    return {};
}

QString Passeio::Regras(const RetratoFolha& itensAntes, const RetratoFolha& resAntes,
                        const QString& revisaoAntes) {
    for (Folha f : {Folha::Itens, Folha::Resultados}) {
        const RetratoFolha& antes = f == Folha::Itens ? itensAntes : resAntes;
        const bool aberta = Janela(f) && antes.janela.data() != Janela(f);
        if (const QString e = RegrasDaFolha(f, salvas.contains(f) || aberta); !e.isEmpty())
            return e;
    }
    for (Folha f : {Folha::Itens, Folha::Resultados})
        if (const QString e = RegrasDasCores(f); !e.isEmpty())
            return e;
    // Nothing is stored in a closed revision.
    if (!revisaoAntes.isEmpty() && !RevisaoAberta() &&
        revisaoAntes.section('\n', 0, 0) == gEstudo->PkeyRevisao() &&
        gEstudo->PkeyRevisao() + '\n' + Revisao() != revisaoAntes)
        return QStringLiteral("the closed revision %1 changed in the file")
            .arg(gEstudo->PkeyRevisao());
    for (Folha f : {Folha::Itens, Folha::Resultados}) {
        const RetratoFolha& antes = f == Folha::Itens ? itensAntes : resAntes;
        const std::optional<RetratoFolha>& fechando =
            f == Folha::Itens ? fechandoItens : fechandoRes;
        QWidget* agora = Janela(f);
        // A sheet that went never takes unsaved text with it unasked: what it held as it was
        // asked to close is in the file.
        if (antes.janela.isNull() ? !antes.setor.isEmpty() : antes.janela != agora) {
            const QString perdido = TextoPerdido(f, fechando ? *fechando : antes);
            bool perguntou = false;
            for (const Mensagem& m : std::as_const(mensagens))
                perguntou = perguntou || PerguntaDa(f, m.texto);
            if (!perdido.isEmpty() && !perguntou)
                return QStringLiteral("the %1 of sector %2 closed without a question, its "
                                      "unsaved text dropped: %3")
                    .arg(Nome(f), antes.setor, perdido);
        }
        // A sheet opened fresh shows what the file holds, and is saved.
        if (agora && (antes.janela.isNull() || antes.janela != agora) && !Salva(f))
            return QStringLiteral("the %1 of sector %2 opened marked unsaved")
                .arg(Nome(f), SetorDa(f));
    }
    if (const QString e = RegrasDoSalvamento(itensAntes, resAntes); !e.isEmpty())
        return e;
    for (Folha f : kFolhas)
        if (const QString e = RegrasDaCelulaAtual(f); !e.isEmpty())
            return e;
    if (const QString e = RegrasDoAlinhamento(); !e.isEmpty())
        return e;
    return RegrasDoFoco();
}

bool CabeUmaLinha(const Celvix& g, int row) {
    // A row of the grid's own height, or the row itself when it is lower: a view too small for
    // either (a window at its smallest under the zoom) shows no cell however it scrolls.
    const CelvixLib::FlexGrid& grade = *g.jvk_oFlexGrid;
    const QWidget* area = grade.view()->viewport();
    const int linha =
        std::min(grade.view()->rowHeight(row), grade.twipsToPxY(grade.defaultRowHeight()));
    return area->width() > 0 && area->height() > 0 && area->height() >= linha;
}

QString Passeio::RegrasDaCelulaAtual(Folha f) const {
    Celvix* g = Grade(f);
    if (!g || g->jvk_Rows() <= g->jvk_FixedRows())
        return {};
    qint16 row = 0, col = 0;
    g->jvk_ReturnPosition(row, col);
    const QString onde = QStringLiteral("%1 of sector %2: the current cell (%3,%4)")
                             .arg(Nome(f), SetorDa(f))
                             .arg(row)
                             .arg(col);
    if (row < g->jvk_FixedRows() || row >= g->jvk_Rows())
        return onde + QStringLiteral(" is on no row of the sheet's %1").arg(g->jvk_Rows() - 1);
    if (col < g->jvk_FixedCols() || col >= g->jvk_Cols())
        return onde + QStringLiteral(" is in no scrolling column (the fixed ones are %1)")
                          .arg(g->jvk_FixedCols());
    if (g->jvk_GetColWidth(col) == 0)
        return onde + QStringLiteral(" is in a hidden column");
    // A column that takes no typing (an item column of the results sheet) only where the user
    // went, or where no column takes any (a closed revision's sheet).
    const std::optional<CelulaDoUsuario>& usuario = celulaDoUsuario[int(f)];
    const bool doUsuario =
        usuario && usuario->grade == g && usuario->row == row && usuario->col == col;
    const QList<int> visiveis = ColunasVisiveis(*g);
    const bool digitavel = std::any_of(visiveis.cbegin(), visiveis.cend(), [g](int c) {
        return c >= g->jvk_FixedCols() && g->jvk_GetControl(qint16(c)) != CelvixLib::Control_None;
    });
    if (g->jvk_GetControl(col) == CelvixLib::Control_None && digitavel && !doUsuario)
        return onde + QStringLiteral(" is in column \"%1\", which takes no typing")
                          .arg(g->jvk_GetValue(0, col));
    // On the sheet in front, within its view, unless the user scrolled it away from the cell
    // since the cell last moved and no edit opened on it since.
    const std::optional<CelulaDoUsuario>& vista = vistaDoUsuario[int(f)];
    const bool rolada =
        vista && vista->grade == g && vista->row == row && vista->col == col && !CelulaEditada(*g);
    if (Ativa() == f && !rolada && !ForaDeVista(f) && CabeUmaLinha(*g, row)) {
        g->jvk_oFlexGrid->flushView();
        const QTableView* v = g->jvk_oFlexGrid->view();
        const QRect celula = v->visualRect(v->model()->index(row, col));
        if ((celula & v->viewport()->rect()).isEmpty())
            return onde + QStringLiteral(" is out of view");
    }
    return {};
}

QString Passeio::RegrasDoFoco() const {
    const std::optional<Folha> ativa = Ativa();
    // A sheet out of sight takes nothing typed (the step's own rule), wherever its keys go. The
    // study panel keeps the keys a click of the user's gave it.
    if (!ativa || FocoNaFolha() || ForaDeVista(*ativa) ||
        (teclasNoPainel && Foco() == teclasNoPainel))
        return {};
    return QStringLiteral("the %1 is the active window, and the keys go to %2")
        .arg(Nome(*ativa), DestinoDasTeclas());
}

} // namespace zk::test
