/*
 * Builds a dialog from a table of places: each entry becomes a text box, a fixed text, a sample or
 * a panel label in a grid, with an optional font button beside it. The first show fills the
 * editable boxes from the stored section, and Textos collects them again for saving. Both follow
 * the order of CaixasTexto, which is what ties each text to its box. A preview saves first and
 * then lets the editor draw its sample.
 */
#include "reports/config/forms/frmPrintConfigureTextosSecao.h"

#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using EditorTextosSecao::Lugar;
using EditorTextosSecao::LugarEditor;

// The editor is kept by reference, so it must outlive the dialog.
frmPrintConfigureTextosSecao::frmPrintConfigureTextosSecao(const EditorTextosSecao::Editor& editor,
                                                           QWidget* parent)
    : QDialog(parent), m_editor(editor) {
    setObjectName(QString::fromLatin1(editor.nomeForm));
    setWindowTitle(QString::fromUtf8(editor.titulo));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* painel = new QGroupBox(this);
    auto* grade = new QGridLayout(painel);
    for (const LugarEditor& l : editor.lugares) {
        QWidget* w = nullptr;
        switch (l.tipo) {
        case Lugar::Caixa:
        case Lugar::Fixo: {
            auto* txt = new QLineEdit(painel);
            txt->setObjectName(QString::fromLatin1(l.nome));
            txt->setMinimumWidth(200);
            // A fixed text is a disabled box left out of m_caixas, so it is neither loaded nor
            // saved.
            if (l.tipo == Lugar::Fixo) {
                txt->setText(QString::fromUtf8(l.texto));
                // Shows a long text from its beginning instead of its end.
                txt->setCursorPosition(0);
                txt->setEnabled(false);
            } else {
                m_caixas.insert(QString::fromLatin1(l.nome), txt);
            }
            w = txt;
            break;
        }
        case Lugar::Amostra: {
            auto* lbl = new QLabel(QString::fromUtf8(l.texto), painel);
            lbl->setObjectName(QString::fromLatin1(l.nome));
            lbl->setStyleSheet(QStringLiteral("color: blue;"));
            w = lbl;
            break;
        }
        case Lugar::Painel: {
            auto* lbl = new QLabel(QString::fromUtf8(l.texto), painel);
            lbl->setFrameShape(QFrame::Panel);
            lbl->setFrameShadow(QFrame::Sunken);
            w = lbl;
            break;
        }
        }
        grade->addWidget(w, l.linha, l.coluna);
        // Hidden widgets are still created and registered, so lookups by name find them.
        w->setVisible(!l.oculto);
        if (!l.botao)
            continue;
        QPushButton* cmd = BotaoFormato(*painel, l.botao);
        cmd->setVisible(!l.oculto);
        // The button takes the next column: a place in column 2 has its button in column 3, which
        // the table must leave free.
        grade->addWidget(cmd, l.linha, l.coluna + 1);
        m_botoes.insert(QString::fromLatin1(l.botao), cmd);
        // The lambda carries its own copy of the area; psPkeySecao is read at the click, once the
        // caller has set it.
        const int area = l.area;
        connect(cmd, &QPushButton::clicked, this, [this, area] {
            mod_Print::ConfiguraFonteArea(psPkeySecao, true, m_editor.alinhamento, false, area);
        });
    }

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(painel);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(barra.salvar, &QAction::triggered, this, [this] {
        // A save that failed keeps the editor open with what was typed.
        if (Salvar())
            accept();
    });
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(); });
}

QLineEdit* frmPrintConfigureTextosSecao::Caixa(const char* nome) const {
    // Searches the child widgets, so it also finds the fixed boxes that m_caixas leaves out.
    return findChild<QLineEdit*>(QString::fromLatin1(nome));
}

QPushButton* frmPrintConfigureTextosSecao::Botao(const char* nome) const {
    // value() gives a null pointer for an unknown name and adds no entry.
    return m_botoes.value(QString::fromLatin1(nome));
}

void frmPrintConfigureTextosSecao::showEvent(QShowEvent* event) {
    // Done at the first show because the section key arrives after construction, and only once so
    // that typed texts survive a later show.
    if (!m_bCarregado) {
        m_bCarregado = true;
        const QStringList textos = EditorTextosSecao::Carrega(m_editor, psPkeySecao);
        const QStringList nomes = EditorTextosSecao::CaixasTexto(m_editor);
        // Texts and names are matched by position. If fewer texts than boxes come back, value(i)
        // leaves the remaining boxes empty. Each name must belong to an editable place, because a
        // missing box would be a null pointer here.
        for (qsizetype i = 0; i < nomes.size(); ++i)
            m_caixas.value(nomes[i])->setText(textos.value(i));
    }
    QDialog::showEvent(event);
}

// Returns the texts in CaixasTexto order, the same order showEvent uses to fill the boxes; the two
// must not diverge.
QStringList frmPrintConfigureTextosSecao::Textos() const {
    QStringList textos;
    for (const QString& nome : EditorTextosSecao::CaixasTexto(m_editor))
        textos << m_caixas.value(nome)->text();
    return textos;
}

bool frmPrintConfigureTextosSecao::Salvar() {
    zk::ui::Hourglass ampulheta;
    return EditorTextosSecao::Salva(m_editor, psPkeySecao, Textos());
}

// Previewing commits the texts: they stay stored even if the dialog is then closed with "Fechar".
void frmPrintConfigureTextosSecao::Visualizar() {
    // The sample reads what is stored, so nothing is shown unless the texts were.
    if (!Salvar())
        return;
    frmPrintConfigureAnexosView::Visualiza(
        [this](zk::reportprinter::ReportPrinter& vs) { m_editor.amostra(vs); });
}
