#include "reports/config/forms/ListaColunasLargura.h"

#include "data/forms/FiltroMarcaLista.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kChave = Qt::UserRole;
constexpr int kTipo = Qt::UserRole + 1;

} // namespace

ListaColunasLargura::ListaColunasLargura(QWidget* pai) : QObject(pai) {
    lvwColunas = new QTreeWidget(pai);
    lvwColunas->setObjectName(QStringLiteral("lvwColunas"));
    lvwColunas->setHeaderLabels({QStringLiteral("Coluna"), QStringLiteral("Tamanho (cm)")});
    lvwColunas->setRootIsDecorated(false);
    lvwColunas->setColumnWidth(0, 260);
    lvwColunas->setMinimumSize(380, 260);
    lvwColunas->installEventFilter(this);
    lvwColunas->viewport()->installEventFilter(this);
    FiltroMarcaLista::Instalar(*lvwColunas);

    txtTamanho = new QLineEdit(pai);
    txtTamanho->setObjectName(QStringLiteral("txtTamanho"));
    txtTamanho->setMaxLength(5);
    txtTamanho->setFixedWidth(60);
    txtTamanho->installEventFilter(this);

    // A click on another entry's check box makes it the current one, so the box then edits the
    // clicked entry, never the previous one, whose width it would overwrite.
    connect(lvwColunas, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        lvwColunas->setCurrentItem(item);
        txtTamanho->setText(item->text(1));
    });
    // The keys that move to another entry show its width as the click does, so the keys typed
    // next go on from it and not from the previous entry's. A press of the mouse leaves that to
    // its click.
    connect(lvwColunas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !m_bBotaoPressionado)
            txtTamanho->setText(item->text(1));
    });
    connect(txtTamanho, &QLineEdit::textChanged, this,
            [this](const QString& s) { TamanhoAlterado(s); });
}

void ListaColunasLargura::Preenche(const QList<ColunaImpressa>& colunas) {
    lvwColunas->clear();
    for (const ColunaImpressa& c : colunas) {
        auto* item = new QTreeWidgetItem(lvwColunas, {c.sDescricao, c.sTamanho});
        item->setCheckState(0, c.bImprime ? Qt::Checked : Qt::Unchecked);
        item->setData(0, kChave, c.sChave);
        item->setData(0, kTipo, c.sTipo);
    }
}

QList<ColunaImpressa> ListaColunasLargura::Le() const {
    QList<ColunaImpressa> colunas;
    for (int i = 0; i < lvwColunas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwColunas->topLevelItem(i);
        colunas << ColunaImpressa{item->data(0, kChave).toString(), item->text(0), item->text(1),
                                  item->data(0, kTipo).toString(),
                                  item->checkState(0) == Qt::Checked};
    }
    return colunas;
}

void ListaColunasLargura::TamanhoAlterado(const QString& sTexto) {
    QTreeWidgetItem* item = lvwColunas->currentItem();
    QString sTamanho;
    if (item && cls_PrintColunas::TamanhoDigitado(sTexto, sTamanho))
        item->setText(1, sTamanho);
}

bool ListaColunasLargura::eventFilter(QObject* obj, QEvent* event) {
    if (obj == lvwColunas->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_bBotaoPressionado = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_bBotaoPressionado = false;
        return QObject::eventFilter(obj, event);
    }
    if (obj == txtTamanho && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, txtTamanho, &QLineEdit::selectAll);
    } else if (obj == lvwColunas && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Backspace) {
            txtTamanho->setText(txtTamanho->text().chopped(txtTamanho->text().isEmpty() ? 0 : 1));
            return true;
        }
        // Space ticks the entry; no width holds a blank.
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isSpace()) {
            txtTamanho->setText(txtTamanho->text() + texto);
            return true;
        }
    }
    return QObject::eventFilter(obj, event);
}
