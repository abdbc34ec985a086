#pragma once

#include <QString>

#include <span>

// A methodology's field types as data: field number n (from 1) is the key "esco" + group +
// the 2-digit number n - 1 + iPrimeiroSufixo, with its default widths on the two sheets (twips)
// and the worksheet's status-bar hint.
struct LinhaTipoCampo {
    int larguraItens;
    int larguraResultados;
    const char* dica; // null for none
};

class TabelaTipoCampo {
public:
    constexpr TabelaTipoCampo(const char* sGrupo, int iPrimeiroSufixo,
                              std::span<const LinhaTipoCampo> vLinhas)
        : grupo_(sGrupo), primeiro_(iPrimeiroSufixo), linhas_(vLinhas) {}

    int Ultimo() const { return static_cast<int>(linhas_.size()); }
    // The key of field number n; empty outside 1 to Ultimo().
    QString Chave(int n) const;
    // The field number of a key, read without regard to case; 0 for a key outside the table.
    int TipoDaChave(const QString& sChave) const;
    // Default width of a key on sheet 1 (items) or 2 (results); a key outside the table takes
    // the plain text column's 2000 and 0; any other sheet gives 0.
    int LarguraPadrao(const QString& sChave, int iPlanilha) const;
    // The status-bar hint of a key; empty for most.
    QString Dica(const QString& sChave) const;

private:
    const LinhaTipoCampo* LinhaDe(const QString& sChave) const;

    const char* grupo_;
    int primeiro_;
    std::span<const LinhaTipoCampo> linhas_;
};
