#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Checks the wizard's forward button runs on a page before leaving it. Each gives the page's
// fault text, empty when the page may be left.
namespace mod_VerificaAssistente {

// Page 1: the company and the project.
QString FaltaDadosEstudo(const QString& sEmpresa, const QString& sPlanta);
// Page 2: at least one ticked entry.
QString FaltaCampos(const QList<bool>& vMarcados);
// Page 2: a field's caption as renamed in place.
QString FaltaDescricaoCampo(const QString& sDescricao);
// Grid pages: every editable cell (columns from 1 of rows from 1) filled; vLinhas holds those
// cells row by row.
QString FaltaCelulas(const QList<QStringList>& vLinhas, const QString& sFalta);

inline const QString kFaltaCategoria = QStringLiteral("Denominação e/ou Descrição da Categoria.");
inline const QString kFaltaMatriz = QStringLiteral("Coordenadas da Matriz.");
inline const QString kFaltaCategoriaFalha = QStringLiteral("Descrição da Categoria de Falha.");

// The refusal shown for a fault text.
QString MensagemFalta(const QString& sFalta);

} // namespace mod_VerificaAssistente
