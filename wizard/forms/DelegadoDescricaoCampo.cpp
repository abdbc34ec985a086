#include "wizard/forms/DelegadoDescricaoCampo.h"

#include "platform/ui/MsgBox.h"
#include "wizard/VerificaAssistente.h"

#include <QAbstractItemView>
#include <QMetaProperty>

#include <utility>

DelegadoDescricaoCampo::DelegadoDescricaoCampo(QObject* pai) : QStyledItemDelegate(pai) {}

void DelegadoDescricaoCampo::Instala(QAbstractItemView& lista) {
    auto* delegado = new DelegadoDescricaoCampo(&lista);
    lista.setItemDelegateForColumn(0, delegado);
    // Connected after the list's own handling, so the message comes with the editor gone: shown
    // while it is open, the editor's loss of focus would commit it a second time.
    connect(delegado, &QAbstractItemDelegate::closeEditor, delegado,
            &DelegadoDescricaoCampo::MostraRecusa);
}

void DelegadoDescricaoCampo::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
    const QString texto = editor->metaObject()->userProperty().read(editor).toString();
    falta_ = mod_VerificaAssistente::FaltaDescricaoCampo(texto);
    if (falta_.isEmpty())
        QStyledItemDelegate::setModelData(editor, model, index);
}

void DelegadoDescricaoCampo::MostraRecusa() {
    if (falta_.isEmpty())
        return;
    const QString falta = std::exchange(falta_, QString());
    zk::ui::MsgBox(mod_VerificaAssistente::MensagemFalta(falta), zk::ui::vbInformation,
                   QString::fromUtf8(zk::ui::kAppTitle));
}
