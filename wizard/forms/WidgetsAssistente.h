/*
 * Small inline builders for the wizard pages, so that headings, lists and buttons look alike. Each
 * widget gets pai as its parent, which then deletes it.
 */
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

// The wizard pages' common widgets.
namespace mod_WidgetsAssistente {

inline constexpr int kTwipsPorPixel = 15;
// Integer division drops the remainder: 1500 twips give 100 pixels, 100 give 6.
inline int Px(int twips) {
    return twips / kTwipsPorPixel;
}

// A page's blue heading.
inline QLabel* Cabecalho(QWidget* pai, const QString& texto) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setStyleSheet(QStringLiteral("color: #0000FF; font-weight: bold; padding: 6px;"));
    rotulo->setFrameShape(QFrame::Panel);
    rotulo->setFrameShadow(QFrame::Raised);
    return rotulo;
}

inline QTreeWidget* Lista(QWidget* pai, const char* nome, const QStringList& colunas) {
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(QLatin1String(nome));
    // The list is flat, so no space is kept for expand signs.
    lista->setRootIsDecorated(false);
    lista->setColumnCount(colunas.size());
    lista->setHeaderLabels(colunas);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setAllColumnsShowFocus(true);
    return lista;
}

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Keeps Enter in a dialog from clicking the button.
    b->setAutoDefault(false);
    return b;
}

} // namespace mod_WidgetsAssistente
