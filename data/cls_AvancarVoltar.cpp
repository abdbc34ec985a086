/*
 * Holds one vector of records split by a cursor: records up to it can be undone, those after it
 * redone. Each new operation places an empty record through Colocar and returns the shared
 * pointer, so the caller fills in the very entry the history holds. Reading goes through Posicao,
 * which turns a direction into an index, and then Ler, which casts the record and moves the
 * cursor. TipoOperacao and Registro use the same index without moving it, so a caller can learn
 * the kind first and then ask the matching read method.
 */
#include "data/cls_AvancarVoltar.h"

#include <algorithm>

void cls_AvancarVoltar::Colocar(std::shared_ptr<cls_AvancarVoltar_Registro> registro) {
    // A limit below 1 would leave no room for the new record: keep at least that one.
    const int limite = std::max<int>(m_iLimite, 1);
    // With limit 3 and the cursor at 3, the new place 4 is cut back to 3, the oldest record goes
    // and the new one takes index 2. With limit 5 and the cursor at 1 of 3 records, it takes index
    // 1 and the resize to 2 drops both redo records.
    int cursor = m_iCursor + 1;
    if (cursor > limite) {
        cursor = limite;
        m_historico.erase(m_historico.begin());
    }
    m_historico.insert(m_historico.begin() + (cursor - 1), std::move(registro));
    m_historico.resize(cursor);
    m_iCursor = static_cast<qint16>(cursor);
}

std::shared_ptr<cls_AvancarVoltar_Alteracao> cls_AvancarVoltar::Operacao_AlteracaoConteudo() {
    auto registro = std::make_shared<cls_AvancarVoltar_Alteracao>();
    Colocar(registro);
    return registro;
}

std::shared_ptr<cls_AvancarVoltar_Insercao> cls_AvancarVoltar::Operacao_InsercaoItem() {
    auto registro = std::make_shared<cls_AvancarVoltar_Insercao>();
    Colocar(registro);
    return registro;
}

std::shared_ptr<cls_AvancarVoltar_Remanejar> cls_AvancarVoltar::Operacao_RemanejarItem() {
    auto registro = std::make_shared<cls_AvancarVoltar_Remanejar>();
    Colocar(registro);
    return registro;
}

int cls_AvancarVoltar::Posicao(int toperacao) const {
    if (!VerificaOperacoes(toperacao))
        return -1;
    // The cursor counts from 1: back uses the record at the cursor, forward the one after it.
    return toperacao == Voltar ? m_iCursor - 1 : m_iCursor;
}

template <class T> std::shared_ptr<T> cls_AvancarVoltar::Ler(int toperacao) {
    const int posicao = Posicao(toperacao);
    if (posicao < 0)
        return nullptr;
    auto registro = std::dynamic_pointer_cast<T>(m_historico[posicao]);
    if (!registro)
        return nullptr;
    m_iCursor = static_cast<qint16>(toperacao == Voltar ? m_iCursor - 1 : m_iCursor + 1);
    return registro;
}

std::shared_ptr<cls_AvancarVoltar_Alteracao>
cls_AvancarVoltar::AvancarVoltar_AlteracaoConteudo(int toperacao) {
    return Ler<cls_AvancarVoltar_Alteracao>(toperacao);
}

std::shared_ptr<cls_AvancarVoltar_Insercao>
cls_AvancarVoltar::AvancarVoltar_InsercaoItem(int toperacao) {
    return Ler<cls_AvancarVoltar_Insercao>(toperacao);
}

std::shared_ptr<cls_AvancarVoltar_Remanejar>
cls_AvancarVoltar::AvancarVoltar_RemanejarItem(int toperacao) {
    return Ler<cls_AvancarVoltar_Remanejar>(toperacao);
}

int cls_AvancarVoltar::TipoOperacao(int toperacao) const {
    const int posicao = Posicao(toperacao);
    return posicao < 0 ? 0 : m_historico[posicao]->Tipo();
}

std::shared_ptr<const cls_AvancarVoltar_Registro> cls_AvancarVoltar::Registro(int toperacao) const {
    const int posicao = Posicao(toperacao);
    return posicao < 0 ? nullptr : m_historico[posicao];
}

std::vector<std::shared_ptr<const cls_AvancarVoltar_Registro>>
cls_AvancarVoltar::RegistrosAvancar() const {
    // Empty once the cursor equals the size.
    return {m_historico.begin() + m_iCursor, m_historico.end()};
}

bool cls_AvancarVoltar::VerificaOperacoes(int toperacao) const {
    switch (toperacao) {
    case Voltar:
        return m_iCursor != 0;
    case Avancar:
        return m_iCursor < static_cast<int>(m_historico.size());
    default:
        return false;
    }
}
