/*
 * Holds the items of one cost sheet as rows of typed texts and works out every total from them on
 * demand, so no computed amount is ever stored. A column table per sheet kind says what each
 * column is, and display, editing, loading and saving all walk that table instead of knowing the
 * sheet. Typed changes pass through Altera, which validates, writes and records an undo step; undo
 * and redo write directly, so that a replay is not recorded again. Public row numbers start at 1
 * while the vector starts at 0, hence the "- 1" at each access.
 */
#include "team_cost/PlanilhaCusto.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "team_cost/mod_Custo.h"

#include <algorithm>

namespace {
using T = TipoColunaCusto;
} // namespace

// The trailing numbers are indexes into the column list above them: the Sub-Total label goes in
// column 0 and the partial total in column 4. The three -1 mean that this sheet has no product
// column and no factors. Inserting a column means shifting these indexes too.
const DefinicaoPlanilhaCusto& DefinicaoCustoOrganizacao() {
    static const DefinicaoPlanilhaCusto k{
        "frmCustoOrganizacao",
        "Custo da organização do estudo",
        "custos_organizacao",
        "cuor",
        {
            {"Nº", 200, T::Numero, nullptr},
            {"Item", 7000, T::Descricao, "cuor_desc"},
            {"Custo (R$)", 1600, T::Valor, "cuor_custo"},
            {"Impostos (R$)", 1600, T::Valor, "cuor_imposto"},
            {"Total Parcial", 1600, T::Parcial, nullptr},
        },
        0,
        4,
        -1,
        -1,
        -1,
        "Voce deseja Remover o item '%1' ?\nAtenção, Esta operação é IRREVERSSÍVEL!",
    };
    return k;
}

// Column 4 shows column 2 times column 3, and column 13 is the partial total. Inserting or moving
// a column means changing these indexes as well, since nothing checks them against the column
// types.
const DefinicaoPlanilhaCusto& DefinicaoCustoPessoas() {
    static const DefinicaoPlanilhaCusto k{
        "frmCustoPessoas",
        "Custo das pessoas que participam do estudo ",
        "custos_pessoas",
        "cupe",
        {
            {"Nº", 400, T::Numero, nullptr},
            {"Função / Disciplina", 5000, T::Descricao, "cupe_desc"},
            {"Período (dias)", 1000, T::Valor, "cupe_Periodo"},
            {"Custo (R$/dia)", 1600, T::Valor, "cupe_Custo"},
            {"Custo Total", 1600, T::Produto, nullptr},
            {"Alimentação (R$)", 1400, T::Valor, "cupe_Alimentacao"},
            {"Transporte Aéreo (R$)", 1600, T::Valor, "cupe_Aereo"},
            {"Transporte Rodov. (R$)", 1800, T::Valor, "cupe_Rodoviario"},
            {"Transporte Taxi (R$)", 1600, T::Valor, "cupe_Taxi"},
            {"Transporte Estac. (R$)", 1600, T::Valor, "cupe_Estacionamento"},
            {"Transporte Outros (R$)", 1800, T::Valor, "cupe_Outros"},
            {"Hospedagem (R$)", 1400, T::Valor, "cupe_Hospedagem"},
            {"Impostos (R$)", 1200, T::Valor, "cupe_Impostos"},
            {"Total Parcial", 1600, T::Parcial, nullptr},
        },
        1,
        13,
        4,
        2,
        3,
        "Voce deseja Remover o item %1 ?\nAtenção, Esta operação é IRREVERSSÍVEL!",
    };
    return k;
}

// The definition is kept by reference, so it must outlive the sheet; the two static ones above do.
PlanilhaCusto::PlanilhaCusto(const DefinicaoPlanilhaCusto& definicao)
    : m_def(definicao), m_historico(std::make_unique<cls_AvancarVoltar>()) {
    m_historico->setLimiteOperacoes(kLimiteOperacoes);
}

// The range check comes first, so callers may pass an index such as -1 and simply get false.
bool PlanilhaCusto::Coluna(int iCol, TipoColunaCusto tipo) const {
    return iCol >= 0 && iCol < Colunas() && m_def.colunas[iCol].tipo == tipo;
}

QString PlanilhaCusto::Texto(int iRow, int iCol) const {
    if (iCol < 0 || iCol >= Colunas())
        return {};
    // The Sub-Total row must be handled before the item check, because its number, Linhas() + 1,
    // is outside the item range and would come out empty. On an empty sheet it is row 1.
    if (LinhaSubTotal(iRow)) {
        if (iCol == m_def.colSubTotal)
            return QString::fromLatin1(kTextoSubTotal);
        if (iCol == m_def.colParcial)
            return mod_Custo::FormataMoeda(SubTotal());
        return {};
    }
    if (!Item(iRow))
        return {};
    switch (m_def.colunas[iCol].tipo) {
    case T::Numero:
        // The number comes from the position, so rows are renumbered by themselves after a
        // removal.
        return QString::number(iRow);
    case T::Produto:
        return mod_Custo::FormataMoeda(Produto(iRow));
    case T::Parcial:
        return mod_Custo::FormataMoeda(TotalParcial(iRow));
    default:
        return m_linhas[iRow - 1].at(iCol);
    }
}

bool PlanilhaCusto::Editavel(int iRow, int iCol) const {
    return Item(iRow) && (Coluna(iCol, T::Descricao) || Coluna(iCol, T::Valor));
}

// Gives 0 for a row or column out of range, a column that holds no amount, or a text that cannot
// be read, so the totals can add it up without checks of their own.
double PlanilhaCusto::Valor(int iRow, int iCol) const {
    double d = 0;
    if (Item(iRow) && Coluna(iCol, T::Valor) && mod_Custo::LeValor(m_linhas[iRow - 1].at(iCol), d))
        return d;
    return 0;
}

double PlanilhaCusto::Produto(int iRow) const {
    if (m_def.colProduto < 0)
        return 0;
    return Valor(iRow, m_def.colFatorA) * Valor(iRow, m_def.colFatorB);
}

// The factors are skipped because the product already counts them. With 10 days at 500 a day, 200
// for food and 100 for taxes, the result is 5000 + 200 + 100 = 5300; the 10 and the 500 are not
// added again. In a sheet without a product the factor indexes are -1, match no column, and every
// amount is added.
double PlanilhaCusto::TotalParcial(int iRow) const {
    double d = Produto(iRow);
    for (int c = 0; c < Colunas(); ++c)
        if (Coluna(c, T::Valor) && c != m_def.colFatorA && c != m_def.colFatorB)
            d += Valor(iRow, c);
    return d;
}

double PlanilhaCusto::SubTotal() const {
    double d = 0;
    for (int r = 1; r <= Linhas(); ++r)
        d += TotalParcial(r);
    return d;
}

bool PlanilhaCusto::AddRow(bool bInsereRedoUndo) {
    if (Linhas() >= kMaxItens) {
        zk::ui::MsgBox(QString::fromUtf8(kMsgLimiteItens), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    // The new row gets one empty text per column, computed ones included, so any valid column
    // index can be read from it.
    m_linhas.emplace_back(Colunas());
    m_bAlterada = true;
    // Recorded after the append, so that Linhas() is already the new row's number. Redo passes
    // false here, otherwise replaying an insertion would add a new step to the history.
    if (bInsereRedoUndo)
        m_historico->Operacao_InsercaoItem()->Especificar(static_cast<qint16>(Linhas()));
    return true;
}

// Does no range check and records no undo step: the caller must have validated both indexes.
void PlanilhaCusto::EscreveTexto(int iRow, int iCol, const QString& sTexto) {
    m_linhas[iRow - 1][iCol] = sTexto;
    m_bAlterada = true;
}

PlanilhaCusto::Resultado PlanilhaCusto::Altera(int iRow, int iCol, QString& sTexto) {
    if (!Editavel(iRow, iCol))
        return Resultado::Recusado;
    if (Coluna(iCol, T::Valor)) {
        // An amount left blank where it was blank is no change: the cell shows it blank, and a
        // "0" kept only here would be a step of the history the user never saw.
        if (sTexto.trimmed().isEmpty() && m_linhas[iRow - 1].at(iCol).trimmed().isEmpty())
            return Resultado::SemMudanca;
        if (sTexto.trimmed().isEmpty())
            sTexto = QStringLiteral("0");
        // The number itself is discarded; only the text is kept, and Valor reads it again when a
        // total is needed.
        double d = 0;
        // A value the column would not hold exactly is refused as a non-number is.
        if (!mod_Custo::LeValorDigitado(sTexto, d))
            return Resultado::Recusado;
    }
    const QString sAntigo = m_linhas[iRow - 1].at(iCol);
    // Compared after a blank has become "0", so clearing a cell that already holds "0" counts as
    // no change.
    if (sAntigo == sTexto)
        return Resultado::SemMudanca;
    EscreveTexto(iRow, iCol, sTexto);
    VerificaOperacaoAlteracao(iRow, iCol, sAntigo, sTexto);
    return Resultado::Aceito;
}

bool PlanilhaCusto::VerificaOperacaoAlteracao(int iRow, int iCol, const QString& sAnterior,
                                              const QString& sNovo) {
    // A change of spaces alone is kept but not worth an undo step.
    if (sAnterior.trimmed() == sNovo.trimmed())
        return false;
    m_historico->Operacao_AlteracaoConteudo()->Especificar(
        static_cast<qint16>(iRow), static_cast<qint16>(iCol), sAnterior, sNovo);
    return true;
}

bool PlanilhaCusto::RemoveRow(int iRow) {
    if (!Item(iRow))
        return false;
    m_linhas.erase(m_linhas.begin() + (iRow - 1));
    m_bAlterada = true;
    // Recorded steps refer to rows by number. After row 2 is removed, a step for row 3 would hit
    // what used to be row 4, so the whole history is dropped.
    ApagaRedoUndo();
    return true;
}

void PlanilhaCusto::ApagaRedoUndo() {
    m_historico = std::make_unique<cls_AvancarVoltar>();
    m_historico->setLimiteOperacoes(kLimiteOperacoes);
}

bool PlanilhaCusto::OperacaoVoltar(int& iRow, int& iCol) {
    return Refaz(cls_AvancarVoltar::Voltar, iRow, iCol);
}

bool PlanilhaCusto::operacaoAvancar(int& iRow, int& iCol) {
    return Refaz(cls_AvancarVoltar::Avancar, iRow, iCol);
}

// Type 3 is a row insertion and type 1 a text change; anything else, including an empty history,
// gives false and leaves iRow and iCol untouched.
bool PlanilhaCusto::Refaz(int sentido, int& iRow, int& iCol) {
    const bool bVoltar = sentido == cls_AvancarVoltar::Voltar;
    switch (m_historico->TipoOperacao(sentido)) {
    case 3: {
        qint16 r = 0;
        m_historico->AvancarVoltar_InsercaoItem(sentido)->Resgatar(r);
        if (bVoltar) {
            if (!Item(r))
                return false;
            m_linhas.erase(m_linhas.begin() + (r - 1));
            m_bAlterada = true;
        } else if (!AddRow(false)) {
            return false;
        }
        // Undo reports the number the removed row had, which may now be that of the Sub-Total row;
        // redo reports the row just appended at the end.
        iRow = bVoltar ? r : Linhas();
        iCol = -1;
        return true;
    }
    case 1: {
        qint16 r = 0, c = 0;
        QString sAntigo, sNovo;
        const auto alteracao = m_historico->AvancarVoltar_AlteracaoConteudo(sentido);
        alteracao->Resgatar(r, c, sAntigo, sNovo);
        if (!Item(r) || c < 0 || c >= Colunas())
            return false;
        // Written through EscreveTexto and not Altera, so that the replay is neither validated nor
        // recorded as a new change.
        EscreveTexto(r, c, alteracao->Texto(bVoltar, Texto(r, c)));
        iRow = r;
        iCol = c;
        return true;
    }
    default:
        return false;
    }
}

void PlanilhaCusto::Limpa() {
    m_linhas.clear();
    ApagaRedoUndo();
    m_bAlterada = false;
}

// Rows are pushed directly rather than through AddRow, so a freshly loaded sheet counts as
// unchanged and has no undo steps.
void PlanilhaCusto::Carrega(cls_Database& db, const QString& sPkey) {
    Limpa();
    zk::ui::Hourglass ampulheta;
    Recordset rst;
    // Sorting by the key restores the row order, since SalvaCusto ends each key with a two-digit
    // position: "02" sorts before "10".
    const bool ok =
        db.OpenRst(rst,
                   QStringLiteral("SELECT * FROM %1 WHERE %2_cuto_fkey = ? ORDER BY %2_pkey")
                       .arg(QString::fromLatin1(m_def.tabela), QString::fromLatin1(m_def.prefixo)),
                   {sPkey});
    for (; ok && !rst->eof() && Linhas() < kMaxItens; rst->moveNext()) {
        QStringList linha;
        for (const ColunaCusto& col : m_def.colunas) {
            if (!col.campo) {
                // Columns without a stored field still get an empty text, to keep each text at the
                // index its column has in the definition.
                linha << QString();
                continue;
            }
            const QVariant v = rst->value(QString::fromLatin1(col.campo));
            linha << (col.tipo == T::Valor ? mod_Custo::TextoValor(v.toDouble()) : CStr(v));
        }
        m_linhas.push_back(linha);
    }
}

// All stored items are deleted and written again inside one transaction, so removed rows vanish
// and the positions stay continuous. A blank key returns false without a message.
bool PlanilhaCusto::SalvaCusto(cls_Database& db, const QString& sPkey) {
    if (sPkey.trimmed().isEmpty())
        return false;
    zk::ui::Hourglass ampulheta;
    const QString sTabela = QString::fromLatin1(m_def.tabela);
    const QString sPrefixo = QString::fromLatin1(m_def.prefixo);
    if (!db.SetTransation(1)) {
        zk::ui::MsgBox(QString::fromUtf8(kMsgFalhaSalvar), zk::ui::vbCritical,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    bool ok = db.sqlExec(
        QStringLiteral("DELETE FROM %1 WHERE %2_cuto_fkey = ?").arg(sTabela, sPrefixo), {sPkey});
    for (int r = 1; ok && r <= Linhas(); ++r) {
        // Row 7 gives "07", so analysis key "0012" yields the item key "001207". Two digits
        // suffice because a sheet holds at most 99 items.
        const QString sSequen = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        db.Record.AddNew(sTabela);
        db.Record.Fd(sPrefixo + QStringLiteral("_pkey"), sPkey + sSequen, tcTexto, 1, false);
        db.Record.Fd(sPrefixo + QStringLiteral("_cuto_fkey"), sPkey, tcTexto, 1, false);
        db.Record.Fd(sPrefixo + QStringLiteral("_sequen"), sSequen, tcTexto, 1, false);
        for (int c = 0; c < Colunas(); ++c) {
            const ColunaCusto& col = m_def.colunas[c];
            if (col.tipo == T::Descricao)
                db.Record.Fd(QString::fromLatin1(col.campo), m_linhas[r - 1].at(c), tcTexto, 1,
                             false);
            else if (col.tipo == T::Valor)
                // The number as this program reads it, never the builder's own reading.
                db.Record.Fd(QString::fromLatin1(col.campo), QString::number(Valor(r, c), 'f', 4),
                             tcBruto, 0, false);
        }
        db.Record.CreateSQL();
        ok = db.sqlExec(db.Record.Sql());
    }
    // A failed commit takes the same path as a failed statement: rollback, message, and the sheet
    // still marked as changed.
    if (ok)
        ok = db.SetTransation(2);
    if (!ok) {
        db.SetTransation(3);
        zk::ui::MsgBox(QString::fromUtf8(kMsgFalhaSalvar), zk::ui::vbCritical,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    m_bAlterada = false;
    return true;
}
