#include "worksheet/PlanilhaItens.h"

#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/mod_Planilha.h"

#include <algorithm>

using CelvixLib::Celvix;
using namespace zk::ui;

namespace {

// Stored item keys hold three digits of position.
constexpr int kMaximoItens = 999;

QString Titulo() {
    return QString::fromLatin1(kAppTitle);
}
bool RevisaoInicial() {
    return gEstudo->PkeyRevisao() == mod_Generic::kPrimeiraRevisao;
}

} // namespace

PlanilhaItens::PlanilhaItens(Celvix& flxItem) : flx_(flxItem) {
    ApagaRedoUndo();
}

void PlanilhaItens::ApagaRedoUndo() {
    historico_ = std::make_unique<cls_AvancarVoltar>();
    historico_->setLimiteOperacoes(4);
}

bool PlanilhaItens::RedoRestauraItem(
    const std::function<bool(const QList<cls_AvancarVoltar_Insercao::Celula>&)>& teste) const {
    for (const auto& registro : historico_->RegistrosAvancar()) {
        const auto insercao = std::dynamic_pointer_cast<const cls_AvancarVoltar_Insercao>(registro);
        if (!insercao || insercao->Celulas().isEmpty())
            continue;
        // A row that was never saved has no key: no stored item stands behind it.
        if (!insercao->Celulas().first().oculto.trimmed().isEmpty() && teste(insercao->Celulas()))
            return true;
    }
    return false;
}

void PlanilhaItens::Salvo() {
    bItensSalvos = true;
    if (RedoRestauraItem([](const auto&) { return true; }))
        ApagaRedoUndo();
}

void PlanilhaItens::ResultadosSalvos(const QHash<QString, QHash<QString, QString>>& resultados) {
    const bool bMaisNovos = RedoRestauraItem([&](const auto& celulas) {
        const auto item = resultados.constFind(celulas.first().oculto.toUpper());
        if (item == resultados.cend())
            return false;
        for (qint16 c = 1; c < flx_.jvk_Cols() && c < celulas.size(); ++c) {
            const auto texto = item->constFind(flx_.jvk_GetHideValue(0, c).toUpper());
            if (texto != item->cend() && *texto != celulas[c].texto)
                return true;
        }
        return false;
    });
    if (bMaisNovos)
        ApagaRedoUndo();
}

void PlanilhaItens::ConfirmaEdicao() {
    flx_.commitOpenEditor();
}

void PlanilhaItens::Renumera(qint16 iInicio, int iNumero) {
    for (qint16 r = iInicio; r < flx_.jvk_Rows(); ++r)
        if (!flx_.jvk_VerifyMerge(r))
            flx_.jvk_SetValue(r, 0, QString::number(iNumero++), QString(), false, 3);
}

int PlanilhaItens::PrimeiroNumero() const {
    // A deleted item's row is merged and has no number.
    for (qint16 r = 1; r < flx_.jvk_Rows(); ++r)
        if (!flx_.jvk_VerifyMerge(r) && !flx_.jvk_GetValue(r, 0).trimmed().isEmpty())
            return flx_.jvk_GetValue(r, 0).trimmed().toInt();
    return 1;
}

bool PlanilhaItens::NovoItem(qint16& iNovaLinha, bool bInsereRedoUndo) {
    ConfirmaEdicao();
    const qint16 linhas = flx_.jvk_Rows();
    if (linhas - 1 >= kMaximoItens) {
        MsgBox(QStringLiteral("Não é possível incluir mais de 999 itens em um setor."),
               vbInformation, Titulo());
        return false;
    }
    qint16 nova = 0;
    if (!flx_.jvk_AddRow(nova))
        return false;
    int numero = 0;
    for (qint16 r = nova - 1; r >= 1; --r)
        if (!flx_.jvk_VerifyMerge(r)) {
            numero = flx_.jvk_GetValue(r, 0).trimmed().toInt() + 1;
            break;
        }
    // Not the revision's stored count: that still holds this sheet's own items when undo or a
    // removal has emptied it.
    if (numero == 0)
        numero = gEstudo->NumeroItensAntesDoSetor(sPkeySetor) + 1;
    flx_.jvk_SetValue(nova, 0, QString::number(numero), QString(), false, 3);
    if (!RevisaoInicial())
        for (qint16 c = 1; c < flx_.jvk_Cols(); ++c)
            flx_.jvk_CellBackColor(nova, c, mod_Generic::CorItemNovo);
    bItensSalvos = false;
    iNovaLinha = nova;
    if (bInsereRedoUndo)
        historico_->Operacao_InsercaoItem()->Especificar(linhas);
    return true;
}

bool PlanilhaItens::RemanejaOrdemItem(qint16 iAtual, qint16 iNova, bool bAddRedoUndo) {
    ConfirmaEdicao();
    qint16 origem = 0, destino = 0;
    int menor = -1;
    for (qint16 r = 1; r < flx_.jvk_Rows() && (origem == 0 || destino == 0); ++r) {
        if (flx_.jvk_VerifyMerge(r))
            continue;
        const int n = flx_.jvk_GetValue(r, 0).trimmed().toInt();
        if (menor < 0 || n < menor)
            menor = n;
        if (n == iAtual)
            origem = r;
        else if (n == iNova)
            destino = r;
    }
    if (origem == 0 || destino == 0) {
        MsgBox(QStringLiteral("Posição Inválida."), vbInformation, Titulo());
        return false;
    }
    flx_.jvk_SetValue(origem, 0, QString::number(iNova), QString(), false, 3);
    flx_.jvk_SetValue(destino, 0, QString::number(iAtual), QString(), false, 3);
    flx_.jvk_RowPos(origem, destino);
    Renumera(1, menor);
    // The moved item stays the current one.
    MarcaLinhaAtual(destino);
    bItensSalvos = false;
    if (bAddRedoUndo) {
        const auto registro = historico_->Operacao_RemanejarItem();
        registro->Especificar(iAtual, iNova);
        registro->EspecificarLinhas(origem, destino);
    }
    return true;
}

void PlanilhaItens::RemoverItem() {
    if (PodeRemover())
        RemoveItemAtual();
}

bool PlanilhaItens::PodeRemover() {
    if (gEstudo->StatusRevisao() == 2)
        return false;
    qint16 r = 0, c = 0;
    flx_.jvk_ReturnPosition(r, c);
    if (r < 1 || r >= flx_.jvk_Rows())
        return false;
    if (flx_.jvk_VerifyMerge(r)) {
        MsgBox(QStringLiteral("Item já excluído."), vbInformation, Titulo());
        return false;
    }
    return MsgBox(QStringLiteral("Voce deseja Remover o item ") + flx_.jvk_GetValue(r, 0) +
                      QStringLiteral(" ?") + QChar('\r') +
                      QStringLiteral("Atenção, Esta operação é IRREVERSSÍVEL!"),
                  vbYesNo | vbQuestion, Titulo()) == vbYes;
}

void PlanilhaItens::RemoveItemAtual() {
    // Asked first: an edit still open stays open when the user says Não.
    ConfirmaEdicao();
    qint16 r = 0, c = 0;
    flx_.jvk_ReturnPosition(r, c);
    if (r < 1 || r >= flx_.jvk_Rows() || flx_.jvk_VerifyMerge(r))
        return;
    if (!RevisaoInicial() && flx_.jvk_GetCellBackColor(r, 1) != mod_Generic::CorItemNovo) {
        // An item of the previous revision stays as a deleted item's row.
        flx_.jvk_CancelEdit();
        const QString anterior = gEstudo->Database->GetField(
            QStringLiteral("item_descri"), QStringLiteral("Item"), QStringLiteral("item_pkey = ?"),
            {flx_.jvk_GetHideValue2(r, 0)});
        QString texto = mod_Generic::TextoItemExcluido(anterior);
        flx_.jvk_MergeCells(r, texto, true, mod_Generic::CorItemExcluido);
        RemanejaItensAposExclusao(r);
    } else {
        // Read before the row goes: a removed first item's number is the one the others start
        // from.
        const int inicio = PrimeiroNumero();
        flx_.jvk_RemoveRow(r);
        Renumera(1, inicio);
    }
    // The row that took the item's place, or the deleted item's own row, is the current one.
    MarcaLinhaAtual(r);
    ApagaRedoUndo();
    bItensSalvos = false;
}

void PlanilhaItens::MarcaLinhaAtual(qint16 iRow) {
    if (flx_.jvk_Rows() > 1)
        flx_.jvk_oFlexGrid->setRow(std::clamp<int>(iRow, 1, flx_.jvk_Rows() - 1));
}

void PlanilhaItens::RemanejaItensAposExclusao(qint16 iRow) {
    const int numero = flx_.jvk_GetValue(iRow, 0).trimmed().toInt();
    flx_.jvk_SetValue(iRow, 0, QString());
    Renumera(iRow + 1, numero);
}

void PlanilhaItens::EscritaNaoRegistrada(qint16 iRow) {
    bItensSalvos = false;
    const auto insercao = std::dynamic_pointer_cast<const cls_AvancarVoltar_Insercao>(
        historico_->Registro(cls_AvancarVoltar::Voltar));
    qint16 inserida = -1;
    if (insercao)
        insercao->Resgatar(inserida);
    // A redo would write an undone text over a written one.
    if (inserida != iRow || historico_->VerificaOperacoes(cls_AvancarVoltar::Avancar))
        ApagaRedoUndo();
}

bool PlanilhaItens::VerificaOperacaoAlteracao(qint16 iRow, qint16 iCol, const QString& sAnterior,
                                              const QString& sNovo) {
    if (sAnterior.trimmed() == sNovo.trimmed())
        return false;
    bItensSalvos = false;
    historico_->Operacao_AlteracaoConteudo()->Especificar(iRow, iCol, sAnterior, sNovo);
    return true;
}

QList<cls_AvancarVoltar_Insercao::Celula> PlanilhaItens::CelulasDaLinha(qint16 iRow) const {
    QList<cls_AvancarVoltar_Insercao::Celula> celulas;
    for (qint16 c = 0; c < flx_.jvk_Cols(); ++c)
        celulas.append({flx_.jvk_GetValue(iRow, c), flx_.jvk_GetHideValue(iRow, c),
                        flx_.jvk_GetHideValue2(iRow, c)});
    return celulas;
}

void PlanilhaItens::RestauraCelulas(qint16 iRow,
                                    const QList<cls_AvancarVoltar_Insercao::Celula>& celulas) {
    const qint16 colunas =
        static_cast<qint16>(std::min<qsizetype>(flx_.jvk_Cols(), celulas.size()));
    for (qint16 c = 0; c < colunas; ++c) {
        const auto& celula = celulas[c];
        // Column 0 keeps the number the new item was just given.
        if (c > 0 && !celula.texto.isEmpty()) {
            flx_.jvk_SetValue(iRow, c, celula.texto, QString(), false,
                              mod_Planilha::AlinhamentoCelula(flx_, c));
            mod_Planilha::MarcaAlteracaoCelula(flx_, iRow, c, celula.texto);
        }
        flx_.jvk_SetHideValue(iRow, c, celula.oculto);
        flx_.jvk_SetHideValue2(iRow, c, celula.oculto2);
    }
}

void PlanilhaItens::OperacaoVoltar() {
    // An edit still open is the latest change: committed first, it is what this undo takes
    // back, and no row moves or goes under it.
    ConfirmaEdicao();
    const int tipo = historico_->TipoOperacao(cls_AvancarVoltar::Voltar);
    if (tipo == 0)
        return;
    if (auto mov = historico_->AvancarVoltar_RemanejarItem(cls_AvancarVoltar::Voltar)) {
        // The item goes back to the very row it left, so every row stands where it stood: moved
        // back by its number, a deleted item's row between would end up on the other side, and
        // an insertion undone next would take that row for the one it added.
        qint16 origem = 0, destino = 0;
        mov->ResgatarLinhas(origem, destino);
        const int primeiro = PrimeiroNumero();
        flx_.jvk_RowPos(destino, origem);
        Renumera(1, primeiro);
        MarcaLinhaAtual(origem);
    } else if (auto ins = historico_->AvancarVoltar_InsercaoItem(cls_AvancarVoltar::Voltar)) {
        qint16 row = 0;
        ins->Resgatar(row);
        if (row >= 1 && row < flx_.jvk_Rows()) {
            ins->GuardarCelulas(CelulasDaLinha(row));
            flx_.jvk_RemoveRow(row);
            MarcaLinhaAtual(row);
        }
    } else if (auto alt = historico_->AvancarVoltar_AlteracaoConteudo(cls_AvancarVoltar::Voltar)) {
        mod_Planilha::AplicaAlteracao(flx_, *alt, true);
    }
    bItensSalvos = false;
}

void PlanilhaItens::operacaoAvancar() {
    // An edit still open is committed first; as any new change, it ends what could be redone.
    ConfirmaEdicao();
    if (historico_->TipoOperacao(cls_AvancarVoltar::Avancar) == 0)
        return;
    if (auto mov = historico_->AvancarVoltar_RemanejarItem(cls_AvancarVoltar::Avancar)) {
        qint16 o = 0, n = 0;
        mov->Resgatar(o, n);
        RemanejaOrdemItem(o, n, false);
    } else if (auto ins = historico_->AvancarVoltar_InsercaoItem(cls_AvancarVoltar::Avancar)) {
        qint16 nova = 0;
        if (NovoItem(nova, false))
            RestauraCelulas(nova, ins->Celulas());
    } else if (auto alt = historico_->AvancarVoltar_AlteracaoConteudo(cls_AvancarVoltar::Avancar)) {
        mod_Planilha::AplicaAlteracao(flx_, *alt, false);
    }
    bItensSalvos = false;
}
