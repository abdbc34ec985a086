#pragma once

#include "data/cls_AvancarVoltar_Alteracao.h"
#include "data/cls_AvancarVoltar_Insercao.h"
#include "data/cls_AvancarVoltar_Remanejar.h"

#include <memory>
#include <vector>

// The undo (back, 1) and redo (forward, 2) history of one grid window, in memory only. It keeps
// what was done; the window reverts or repeats the edit itself without recording it again.
class cls_AvancarVoltar {
public:
    enum : int { Voltar = 1, Avancar = 2 };

    // A new, empty record, already placed after the cursor; what could be redone is discarded.
    std::shared_ptr<cls_AvancarVoltar_Alteracao> Operacao_AlteracaoConteudo();
    std::shared_ptr<cls_AvancarVoltar_Insercao> Operacao_InsercaoItem();
    std::shared_ptr<cls_AvancarVoltar_Remanejar> Operacao_RemanejarItem();

    // The record that direction uses, moving the cursor; null (cursor unmoved) when that
    // direction has no record of the asked kind.
    std::shared_ptr<cls_AvancarVoltar_Alteracao> AvancarVoltar_AlteracaoConteudo(int toperacao);
    std::shared_ptr<cls_AvancarVoltar_Insercao> AvancarVoltar_InsercaoItem(int toperacao);
    std::shared_ptr<cls_AvancarVoltar_Remanejar> AvancarVoltar_RemanejarItem(int toperacao);

    // The kind (1 content change, 2 move, 3 insertion) of the record that direction would use;
    // 0 when it has none.
    int TipoOperacao(int toperacao) const;
    // The record that direction would use, the cursor unmoved; null when it has none.
    std::shared_ptr<const cls_AvancarVoltar_Registro> Registro(int toperacao) const;
    bool VerificaOperacoes(int toperacao) const;
    // The records redo could still use, the next one first.
    std::vector<std::shared_ptr<const cls_AvancarVoltar_Registro>> RegistrosAvancar() const;

    qint16 LimiteOperacoes() const { return m_iLimite; }
    void setLimiteOperacoes(qint16 iLimite) { m_iLimite = iLimite; }

private:
    void Colocar(std::shared_ptr<cls_AvancarVoltar_Registro> registro);
    // Index into m_historico of the record the direction uses, or -1.
    int Posicao(int toperacao) const;
    template <class T> std::shared_ptr<T> Ler(int toperacao);

    std::vector<std::shared_ptr<cls_AvancarVoltar_Registro>> m_historico;
    // Position (from 1) of the record the next undo uses; 0 when there is nothing to undo.
    qint16 m_iCursor = 0;
    qint16 m_iLimite = 0;
};
