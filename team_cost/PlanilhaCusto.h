#pragma once

#include "data/cls_AvancarVoltar.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class cls_Database;

// What a cost-sheet column holds.
enum class TipoColunaCusto {
    Numero,    // the item's position
    Descricao, // free text
    Valor,     // an amount typed by the user
    Produto,   // computed: the product of the two amounts named by the sheet
    Parcial,   // computed: the item's partial total
};

struct ColunaCusto {
    const char* cabecalho;
    int largura; // twips
    TipoColunaCusto tipo;
    const char* campo; // stored column; null for the computed ones
};

// One kind of cost sheet: its window, table and columns.
struct DefinicaoPlanilhaCusto {
    const char* nomeForm;
    const char* titulo;
    const char* tabela;
    const char* prefixo; // of the stored columns: "cuor" or "cupe"
    std::vector<ColunaCusto> colunas;
    int colSubTotal;     // where "Sub-Total" is written on the last row
    int colParcial;      // the partial total and, on the last row, the Sub-Total
    int colProduto = -1; // the computed product, or -1
    int colFatorA = -1;  // its two factors
    int colFatorB = -1;
    const char* perguntaRemover; // the removal question, "%1" the item number
};

const DefinicaoPlanilhaCusto& DefinicaoCustoOrganizacao();
const DefinicaoPlanilhaCusto& DefinicaoCustoPessoas();

// The back colour of the computed cells and of the Sub-Total row.
inline constexpr auto kCorCinza = "14737632";
inline constexpr auto kTextoSubTotal = "Sub-Total";
inline constexpr auto kMsgLimiteItens = "Não é permitido a inclusão de mais de 99 itens.";
// Asked before a sheet's unsaved rows go: "%1" the sheet's title, "%2" the analysis as the list
// of analyses names it.
inline constexpr auto kMsgNaoSalvo = "Atenção, os dados de '%1' da Análise de Custo '%2' não "
                                     "foram salvos. Deseja sair mesmo assim ?";
inline constexpr auto kMsgFalhaSalvar = "Não foi possível salvar a Análise de Custo.";

// The items of one cost analysis as a sheet shows them, without a window. Rows are numbered as
// the grid numbers them: items are rows 1 to Linhas(), the Sub-Total row is Linhas() + 1.
// Amounts are held as the texts the user typed; they are read as numbers of the user's locale
// whenever a total is computed, so a shown currency text is never read back.
class PlanilhaCusto {
public:
    explicit PlanilhaCusto(const DefinicaoPlanilhaCusto& definicao);

    static constexpr int kMaxItens = 99;
    static constexpr int kLimiteOperacoes = 4;

    const DefinicaoPlanilhaCusto& Definicao() const { return m_def; }
    int Linhas() const { return static_cast<int>(m_linhas.size()); }
    int Colunas() const { return static_cast<int>(m_def.colunas.size()); }
    bool LinhaSubTotal(int iRow) const { return iRow == Linhas() + 1; }

    // The text a cell shows, computed cells and the Sub-Total row included.
    QString Texto(int iRow, int iCol) const;
    // Whether the user may type into the cell.
    bool Editavel(int iRow, int iCol) const;

    // The item's amounts and totals, unrounded beyond the amounts' 4 decimals.
    double Valor(int iRow, int iCol) const;
    double Produto(int iRow) const;
    double TotalParcial(int iRow) const;
    // The sum of the partial totals.
    double SubTotal() const;

    // Appends an item row; after the message, false when the sheet holds 99 already.
    bool AddRow(bool bInsereRedoUndo);

    enum class Resultado { Aceito, Recusado, SemMudanca };
    // A text committed into a cell. An amount column turns a blank text into "0" (sTexto
    // receives it) and refuses a text the locale does not read as a number or an amount the
    // column cannot hold exactly (mod_Custo::LeValorDigitado). An accepted text
    // is recorded for undo when it differs from the old one beyond spaces.
    Resultado Altera(int iRow, int iCol, QString& sTexto);
    // Records a cell change for undo when the old and new texts differ beyond spaces; true
    // when it recorded one.
    bool VerificaOperacaoAlteracao(int iRow, int iCol, const QString& sAnterior,
                                   const QString& sNovo);

    // Removes an item row; the later ones move up and are renumbered. Clears undo and redo.
    bool RemoveRow(int iRow);

    // Undoes or redoes the last operation; iRow and iCol receive the cell it touched (iCol -1
    // for a row). False when there is nothing to undo or redo.
    bool OperacaoVoltar(int& iRow, int& iCol);
    bool operacaoAvancar(int& iRow, int& iCol);
    bool PodeVoltar() const { return m_historico->VerificaOperacoes(cls_AvancarVoltar::Voltar); }
    bool PodeAvancar() const { return m_historico->VerificaOperacoes(cls_AvancarVoltar::Avancar); }
    void ApagaRedoUndo();

    // No rows and no history.
    void Limpa();
    // Replaces the rows by the stored items of analysis sPkey (none when the read failed).
    void Carrega(cls_Database& db, const QString& sPkey);
    // Rewrites the stored items of analysis sPkey from the rows, whole or not at all: the first
    // failed statement rolls back and is reported, and the sheet stays unsaved.
    bool SalvaCusto(cls_Database& db, const QString& sPkey);

    bool Alterada() const { return m_bAlterada; }
    void MarcaAlterada() { m_bAlterada = true; }

private:
    bool Coluna(int iCol, TipoColunaCusto tipo) const;
    bool Item(int iRow) const { return iRow >= 1 && iRow <= Linhas(); }
    void EscreveTexto(int iRow, int iCol, const QString& sTexto);
    // Undoes (Voltar) or redoes (Avancar) one recorded operation.
    bool Refaz(int sentido, int& iRow, int& iCol);

    const DefinicaoPlanilhaCusto& m_def;
    std::vector<QStringList> m_linhas; // the cells' texts, column 0 unused
    std::unique_ptr<cls_AvancarVoltar> m_historico;
    bool m_bAlterada = false;
};
