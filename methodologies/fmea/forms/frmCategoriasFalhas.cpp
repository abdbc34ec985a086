/*
 * Turns a cell's text into ticks and the ticks back into text. The text must be in psTexto before
 * the window shows, because the first showEvent loads the categories and ticks them from it. Ok
 * replaces psTexto and sets pbEfetuouOperacao, which Mostra reads once the modal window has
 * closed. GuiasEstudo finds and joins the codes; the code here passes it codes and flags that
 * match row by row.
 */
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroMarcaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/UiHandler.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The codes come in row order, so position i in the result is row i of the list; both callers rely
// on this.
QStringList Codigos(const QTreeWidget& lista) {
    QStringList v;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        v.append(lista.topLevelItem(i)->text(0));
    return v;
}

} // namespace

frmCategoriasFalhas::frmCategoriasFalhas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCategoriasFalhas"));
    setWindowTitle(QStringLiteral("Categorias de Falha"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    lvwCatFalhas = new QTreeWidget(this);
    lvwCatFalhas->setObjectName(QStringLiteral("lvwCatFalhas"));
    lvwCatFalhas->setColumnCount(2);
    lvwCatFalhas->setHeaderLabels({QStringLiteral("Categoria"), QStringLiteral("Descrição")});
    lvwCatFalhas->setRootIsDecorated(false);
    lvwCatFalhas->setColumnWidth(0, 90);
    lvwCatFalhas->header()->setStretchLastSection(true);
    lvwCatFalhas->setMinimumSize(520, 240);
    FiltroMarcaLista::Instalar(*lvwCatFalhas);

    cmdOK = ListaGuias::NovoBotao(this, "cmdOK", QStringLiteral("&Ok"), true);
    cmdCancelar = ListaGuias::NovoBotao(this, "cmdCancelar", QStringLiteral("&Cancelar"), false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lvwCatFalhas, 1);
    raiz->addLayout(botoes);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The only place that replaces the text: after a cancel psTexto still holds what was
        // passed in.
        psTexto = MontaTextoRetorno(*lvwCatFalhas);
        pbEfetuouOperacao = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(nullptr, cmdCancelar);
}

// Nothing and an empty text are different answers: the first means cancelled, the second is a text
// accepted with Ok.
std::optional<QString> frmCategoriasFalhas::Mostra(const QString& sTexto, QWidget* parent) {
    frmCategoriasFalhas form(parent);
    form.psTexto = sTexto;
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

void frmCategoriasFalhas::showEvent(QShowEvent* event) {
    // Loads once only; loading at a second show would wipe the ticks the user has made.
    if (!m_bCarregado) {
        m_bCarregado = true;
        pbEfetuouOperacao = false;
        CarregaDefaultCatFalha(*lvwCatFalhas);
        VerificaDadosSelecionados(*lvwCatFalhas);
    }
    QDialog::showEvent(event);
}

void frmCategoriasFalhas::CarregaDefaultCatFalha(QTreeWidget& lista) {
    lista.clear();
    for (const mod_FMEA::CategoriaFalha& c : mod_FMEA::CarregaCategoriasFalhaEstudo()) {
        auto* item = new QTreeWidgetItem(&lista, {c.codigo, c.descricao});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for a row whose check state has been set, so the unticked
        // state has to be set as well.
        item->setCheckState(0, Qt::Unchecked);
    }
}

// Needs the rows already loaded, since it takes the codes from them. value(i) gives false past the
// end of the flags: with three rows and two flags, the third row is left unticked.
void frmCategoriasFalhas::VerificaDadosSelecionados(QTreeWidget& lista) {
    const QList<bool> vMarcados = GuiasEstudo::CategoriasMarcadas(psTexto, Codigos(lista));
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        lista.topLevelItem(i)->setCheckState(0, vMarcados.value(i) ? Qt::Checked : Qt::Unchecked);
}

// Builds the text from the ticked rows alone, so anything else the cell held is not carried over.
QString frmCategoriasFalhas::MontaTextoRetorno(const QTreeWidget& lista) const {
    QList<bool> vMarcados;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        vMarcados.append(lista.topLevelItem(i)->checkState(0) == Qt::Checked);
    return GuiasEstudo::MontaTextoRetorno(Codigos(lista), vMarcados);
}
