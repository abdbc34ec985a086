// The main window's study: opening, creating, showing its revisions and tree, recent files,
// printing and e-mail.
#include "shell/mdiPrincipal.h"

#include "data/ArquivosRecentes.h"
#include "data/ArvoreEstudo.h"
#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "data/mod_Generic.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "platform/db/Connection.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/ImagensZuv.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using zk::ui::MsgBox;

namespace {

const QString kTituloEstudo = QString::fromUtf8(zk::ui::kAppTitle);

// Returns the key MontaArvoreEstudo stored under Qt::UserRole. A null node gives an empty key, so
// callers can compare prefixes without testing the node first.
QString ChaveNo(const QTreeWidgetItem* node) {
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

// Shows only the file name, not the path. Abre uses it both when the check refuses the file and
// when the opening itself fails.
void MensagemArquivoInvalido(const QString& sFileName, const QString& sMotivo) {
    MsgBox(MotivoArquivo::ComMotivo(QStringLiteral("Não foi possível abrir o arquivo de estudo '") +
                                        QFileInfo(sFileName).fileName() + QStringLiteral("'."),
                                    sMotivo),
           zk::ui::vbCritical, kTituloEstudo);
}

// The study object can exist with no study in it, so both tests are needed; callers ask this
// before calling FecharEstudo or FileName on it.
bool EstudoAberto() {
    return gEstudo && gEstudo->EstudoAtual() != 0;
}

} // namespace

// Takes back what MostraEstudo put on the window, including the sector in status panel 3 and the
// file path in the owner item's text.
void mdiPrincipal::EstadoSemEstudo() {
    trvEstudo->clear();
    cboRevisao->clear();
    MostraPainel(false);
    InformaStatus(3, QString());
    setWindowTitle(QStringLiteral("ZUV-KEL"));
    Menu(QStringLiteral("mnuEstudoInformacoesProprietario"))
        ->setText(QStringLiteral("Proprietário do Arquivo"));
}

void mdiPrincipal::Abre(QString& sFileName) {
    // The caller's own string is changed, so MostraEstudo later records and displays the path
    // without quotation marks.
    sFileName.remove(QLatin1Char('"'));
    // The file is checked before the open study is touched, so a bad file leaves it as it was;
    // the checked connection is the one the study then uses.
    std::unique_ptr<zk::db::Connection> conferida;
    {
        zk::ui::Hourglass ampulheta;
        QString motivo;
        conferida = cls_Estudo::ConfereArquivo(sFileName, motivo);
        if (!conferida) {
            // The hourglass object is still in scope here, so the pointer is reset by hand before
            // the message box waits for the user.
            zk::ui::ResetMousePointer();
            MensagemArquivoInvalido(sFileName, motivo);
            return;
        }
    }
    // The open sheets ask about unsaved data before the study under them goes.
    if (!DescarregaJanelas())
        return;
    {
        zk::ui::Hourglass ampulheta;
        // Reopening the open study: its close compacts the file, which no other connection
        // may hold, so it is opened afresh afterwards.
        if (EstudoAberto() && QFileInfo(sFileName).canonicalFilePath() ==
                                  QFileInfo(gEstudo->FileName()).canonicalFilePath())
            conferida.reset();
        // From this point the former study is gone: a failure further down leaves the window empty
        // instead of returning to it.
        if (EstudoAberto())
            gEstudo->FecharEstudo();
        EstadoSemEstudo();
        // The connection is handed over by move. It is null when the same study is being reopened,
        // because it was released above.
        if (!gEstudo->AbrirEstudo(sFileName, std::move(conferida))) {
            // The reason is copied before FecharEstudo is called on the object that supplies it.
            const QString motivo = gEstudo->MotivoRecusa();
            gEstudo->FecharEstudo();
            zk::ui::ResetMousePointer();
            MensagemArquivoInvalido(sFileName, motivo);
            return;
        }
    }
    // The password is asked after the block above has ended its hourglass, and nothing of the
    // study is shown until it is accepted.
    if (!gEstudo->VerifyPassword()) {
        // The study object has let the refused file go; the window shows no study.
        ControlaMenu(2);
        return;
    }
    zk::ui::Hourglass ampulheta;
    MostraEstudo(sFileName);
}

// Expects the study to be open in gEstudo already. The revisions are loaded first because choosing
// one is what builds the tree; the recent files, menus and captions follow.
void mdiPrincipal::MostraEstudo(const QString& sFileName) {
    cboRevisao->setCurrentIndex(-1);
    MostraPainel(true);
    trvEstudo->clear();
    CarregaRevisoes();
    if (cboRevisao->count() > 0) {
        // The newest revision is the last in the list: with three revisions, index 2 is selected.
        // cboRevisao_Click then makes it the study's revision and builds the tree. Without
        // revisions both steps are skipped and the tree stays empty.
        cboRevisao->setCurrentIndex(cboRevisao->count() - 1);
        cboRevisao_Click();
    }
    // Registered before CarregaArquivosRecentes reads the list again, so the menu built next can
    // include this file.
    if (gZuv)
        mod_Generic::RegistraArquivoRecente(gZuv->Database, sFileName);
    CarregaArquivosRecentes();
    ControlaMenu(1);
    ConstroiBarraPersonalizada();
    Menu(QStringLiteral("mnuEstudoInformacoesProprietario"))
        ->setText(QStringLiteral("Proprietário do Arquivo '") + sFileName + QLatin1Char('\''));
    setWindowTitle(QStringLiteral("ZUV-KEL - ") + QFileInfo(sFileName).fileName());
    // A study without sectors has nothing to work on yet: its first sector comes first.
    if (Janelas().NovoSetor && gEstudo->Database && !gEstudo->VerificaRevisaoZeroFechada() &&
        gEstudo->Database->GetField(QStringLiteral("count(*)"), QStringLiteral("Setor"), QString())
                .toInt() == 0)
        Janelas().NovoSetor();
}

void mdiPrincipal::NovoEstudo() {
    // The open study's sheets are asked here, before the new study's windows would hide them
    // and make a question read as one about the new study; they close only when the wizard lets
    // the open study go, without a second question.
    if (!ConsultaJanelas())
        return;
    // Runs DesisteJanelas on every return below, so a Sim given to ConsultaJanelas cannot silence
    // a question asked later. It is declared only after that call succeeded, since a refusal
    // already withdraws the answers.
    struct Desiste {
        mdiPrincipal& w;
        ~Desiste() { w.DesisteJanelas(); }
    } desiste{*this};
    // Only a false result from the wizard starts another round. Cancelling the chooser, a missing
    // window function or a true result leaves the loop.
    for (;;) {
        if (gZuv && gZuv->Setting(QStringLiteral("ShowMessageNewFile")) == u"0" &&
            Janelas().AvisoNovoEstudo)
            Janelas().AvisoNovoEstudo();
        if (!Janelas().SelecionaMetodologia)
            return;
        const std::optional<int> metodologia = Janelas().SelecionaMetodologia();
        if (!metodologia)
            return;
        // The open study stays until the wizard really creates the new one
        // (LiberaEstudoAberto); going back from the wizard's first page brings the chooser again,
        // here only.
        if (!Janelas().AssistenteNovoEstudo || Janelas().AssistenteNovoEstudo(*metodologia))
            return;
    }
}

// The sheets close before the study because they may still have data to save in it, and a refusal
// must leave it open. With no study open the call still succeeds and just empties the window.
bool mdiPrincipal::LiberaEstudoAberto() {
    if (!DescarregaJanelas())
        return false;
    if (EstudoAberto())
        gEstudo->FecharEstudo();
    EstadoSemEstudo();
    return true;
}

void mdiPrincipal::Imprime() {
    if (EstudoAberto() && Janelas().Impressao)
        Janelas().Impressao();
}

// Each value is encoded before the parts are joined, so its characters cannot be read as
// separators: a file named "A&B.zuv" enters the subject as "A%26B.zuv" and the "&" does not end
// it. The "@" is left as it is, and fromEncoded takes the text without encoding it a second time.
QUrl mdiPrincipal::UrlEnviarEmail(const QString& sEndereco, const QString& sArquivo) {
    const QByteArray consulta =
        "subject=" +
        QUrl::toPercentEncoding(QStringLiteral("Enviando arquivo de estudo ") + sArquivo) +
        "&body=" + QUrl::toPercentEncoding(QStringLiteral("Anexe o arquivo ao email."));
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(sEndereco.trimmed(), "@") + "?" +
                             consulta);
}

void mdiPrincipal::EnviarEmail() {
    if (!EstudoAberto() || !gEstudo->Database)
        return;
    const QString endereco = gEstudo->Database->GetField(QStringLiteral("daus_email"),
                                                         QStringLiteral("DadosUsuario"), QString());
    // Nothing is attached here; the message body asks the user to attach the file.
    zk::shell::Open(UrlEnviarEmail(endereco, QFileInfo(gEstudo->FileName()).fileName()));
}

// Revisions and tree --------------------------------------------------------------------------

void mdiPrincipal::CarregaRevisoes() {
    cboRevisao->clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    // The revision key travels as item data: cboRevisao_Click reads it through currentData and
    // looks it up again with findData.
    for (const auto& item : mod_Generic::ItensComboRevisao(*gEstudo->Database))
        cboRevisao->addItem(item.texto, item.chave);
    // Qt makes the first item added to an empty combo box current. Resetting the index keeps a
    // revision from looking chosen before the caller picks one.
    cboRevisao->setCurrentIndex(-1);
}

void mdiPrincipal::cboRevisao_Click() {
    if (!gEstudo || cboRevisao->currentIndex() < 0)
        return;
    // Another revision never drops a sheet's unsaved edits without its question.
    if (!DescarregaJanelas()) {
        // The study still holds the former revision, so the selector is put back on that key. If
        // the key is not in the list, findData gives -1 and nothing is selected.
        const int atual = cboRevisao->findData(gEstudo->PkeyRevisao());
        cboRevisao->setCurrentIndex(atual);
        return;
    }
    // The revision must be set before the rebuild, because MontaArvoreEstudo reads the study's
    // state to choose the nodes.
    gEstudo->SetPkeyRevisao(cboRevisao->currentData().toString());
    MontaArvoreEstudo();
    MostraPainel(true);
}

void mdiPrincipal::MontaArvoreEstudo() {
    trvEstudo->clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    // Results are included unless the study is of type 7 and its checklist object says they are
    // not used.
    bool comResultados = true;
    if (gEstudo->EstudoAtual() == 7 && gEstudo->Estudo_CHECKLIST)
        comResultados = gEstudo->Estudo_CHECKLIST->UtilizarResultados();
    const auto nos = mod_Generic::NosArvoreEstudo(*gEstudo->Database, gEstudo->StatusRevisao() == 1,
                                                  comResultados);
    QHash<QString, QTreeWidgetItem*> porChave;
    for (const mod_Generic::NoArvore& no : nos) {
        // A parent has to come before its children in the list. A node whose parent key has not
        // been seen yet becomes a top-level item.
        QTreeWidgetItem* pai = porChave.value(no.pai);
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(trvEstudo);
        item->setText(0, no.texto);
        item->setData(0, Qt::UserRole, no.chave);
        item->setData(0, Qt::UserRole + 1, no.imagem);
        item->setData(0, Qt::UserRole + 2, no.imagemExpandida);
        if (!no.imagem.isEmpty())
            item->setIcon(0, ImagemArvore(no.imagem));
        QFont fonte = trvEstudo->font();
        fonte.setBold(no.negrito);
        item->setFont(0, fonte);
        if (no.corTexto) {
            // The colour holds red in its low byte and blue in its third: 0x0000FF gives (255, 0,
            // 0), red, and 0xFF0000 gives blue.
            const int bgr = *no.corTexto;
            item->setForeground(0, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        }
        // Without a value the item keeps the state it was created with.
        if (no.expandido)
            item->setExpanded(*no.expandido);
        porChave.insert(no.chave, item);
    }
}

// The rebuild destroys every former tree item, so the new sector is searched by key and no item
// pointer may be kept across this call.
void mdiPrincipal::SetorCriado(const QString& sPkeySetor) {
    MontaArvoreEstudo();
    for (QTreeWidgetItemIterator it(trvEstudo); *it; ++it)
        if (ChaveNo(*it) == QStringLiteral("SS") + sPkeySetor) {
            (*it)->setExpanded(true);
            trvEstudo->setCurrentItem(*it);
        }
    MostraPainel(true);
}

// "DE" and "FR" nodes take their sector from the parent, so they need one. An "RS" node carries it
// in its own key, two letters plus three characters: "RS012" opens a window, a bare "RS" does not.
// A null node gives false, which lets trvEstudo_NodeClick use the node freely after this test.
bool mdiPrincipal::NoAbreJanela(const QTreeWidgetItem* node) {
    const QString chave = ChaveNo(node);
    const QString tipo = chave.left(2);
    const bool temPai = node && node->parent();
    return ((tipo == u"DE" || tipo == u"FR") && temPai) || (tipo == u"RS" && chave.size() == 5);
}

void mdiPrincipal::trvEstudo_NodeClick(QTreeWidgetItem* node) {
    if (!NoAbreJanela(node))
        return;
    const QString chave = ChaveNo(node);
    const QString tipo = chave.left(2);
    QTreeWidgetItem* pai = node->parent();
    if (tipo == u"DE") {
        // The sector is the last three characters of the parent's key: "SS012" gives "012".
        const QString setor = ChaveNo(pai).right(3);
        // The former sheet closes before the sector changes. If it stays open, the study keeps the
        // sector that sheet belongs to.
        if (!FechaFilha(QStringLiteral("frmCadItens")))
            return;
        gEstudo->SetPkeySetor(setor);
        InformaStatus(3, QStringLiteral("Setor Atual: ") + pai->text(0));
        Menu(QStringLiteral("mnuEstudoPHAFatores"))->setEnabled(!pai->text(0).isEmpty());
        if (Janelas().PlanilhaItens)
            if (QWidget* w = Janelas().PlanilhaItens(setor, pai->text(0)))
                MostraFilha(w);
    } else if (tipo == u"FR") {
        InformaStatus(3, QStringLiteral("Setor Atual: ") + pai->text(0));
        if (Janelas().FolhaRosto)
            Janelas().FolhaRosto(ChaveNo(pai).right(3));
    } else {
        // Here the sector key and its caption come from the clicked node itself, not from its
        // parent.
        const QString setor = chave.right(3);
        if (!FechaFilha(QStringLiteral("frmResultados")))
            return;
        gEstudo->SetPkeySetor(setor);
        InformaStatus(3, QStringLiteral("Setor Atual: ") + node->text(0));
        if (Janelas().Resultados)
            if (QWidget* w = Janelas().Resultados(setor))
                MostraFilha(w);
    }
}

// Selects a sector without opening its sheet. When a sheet refuses to close, neither the tree nor
// the current sector changes.
void mdiPrincipal::ProcuraSetorNaArvore(const QString& sPkeySetor) {
    if (!DescarregaJanelas())
        return;
    QTreeWidgetItem* achado = nullptr;
    for (QTreeWidgetItemIterator it(trvEstudo); *it; ++it) {
        const QString chave = ChaveNo(*it);
        // The whole tree is walked even after a match, so that the other sectors end up collapsed.
        // The match is expanded only after the loop, which would otherwise collapse it. An unknown
        // key leaves the current sector as it was.
        if (chave.startsWith(u"SS") || chave.startsWith(u"FR"))
            (*it)->setExpanded(false);
        if (chave.startsWith(u"SS") && chave.mid(2) == sPkeySetor)
            achado = *it;
    }
    if (!achado)
        return;
    trvEstudo->setCurrentItem(achado);
    achado->setExpanded(true);
    gEstudo->SetPkeySetor(sPkeySetor);
    InformaStatus(3, QStringLiteral("Setor Atual: ") + achado->text(0));
}

// Recent files --------------------------------------------------------------------------------

void mdiPrincipal::CarregaArquivosRecentes() {
    QAction* separador = Menu(QStringLiteral("mnuArquivoSep1"));
    auto* arquivo = qobject_cast<QMenu*>(Menu(QStringLiteral("mnuArquivo"))->menu());
    for (QAction* a : std::as_const(recentes_)) {
        arquivo->removeAction(a);
        // Deletion is deferred because this can run inside the triggered signal of one of these
        // very actions: mnuArquivoSep1_Click calls Abre, which reaches this method through
        // MostraEstudo.
        a->deleteLater();
    }
    recentes_.clear();
    const QStringList paths = gZuv ? mod_Generic::ArquivosRecentes(gZuv->Database) : QStringList();
    separador->setVisible(!paths.isEmpty());

    const auto acoes = arquivo->actions();
    const int depois = static_cast<int>(acoes.indexOf(separador)) + 1;
    // Each entry is inserted before this same action, which keeps them in list order right after
    // the separator. When the separator is last, the null pointer makes insertAction append.
    QAction* antes = depois < acoes.size() ? acoes[depois] : nullptr;
    for (int i = 0; i < paths.size(); ++i) {
        QString texto = paths[i];
        // A single "&" in a menu text marks a shortcut letter, so it is doubled to be shown. The
        // action's data keeps the unchanged path for opening.
        texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so a "%1" inside a file name is not replaced.
        auto* a = new QAction(QStringLiteral("%1 - %2").arg(i + 1).arg(texto), arquivo);
        a->setObjectName(QStringLiteral("mnuArquivoSep1_%1").arg(i + 1));
        a->setData(paths[i]);
        const int indice = i + 1;
        connect(a, &QAction::triggered, this, [this, indice] { mnuArquivoSep1_Click(indice); });
        arquivo->insertAction(antes, a);
        recentes_.push_back(a);
    }
}

void mdiPrincipal::mnuArquivoSep1_Click(int Index) {
    if (Index <= 0 || Index > recentes_.size())
        return;
    // The path is copied because Abre edits its argument and may rebuild recentes_ while it runs.
    QString arquivo = recentes_[Index - 1]->data().toString();
    Abre(arquivo);
}
