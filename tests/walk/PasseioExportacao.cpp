// The walk's export: Arquivo › Imprimir, Exportar, a format and a name, into a folder that holds
// files of the user's (two named as the pages of a several-pages report of that name would be,
// one of another kind, a Word document of the report's name); and its rule that an export changes
// none of them. Only the report's own files may change: the file chosen and the pages its list
// leads to, before and after; a No to replacing leaves the folder as it was.
#include "tests/walk/Passeio.h"

#include "platform/ui/MsgBox.h"
#include "reports/config/forms/ExportacaoRelatorio.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintExport.h"
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "tests/support/OutputFiles.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QUrl>

namespace zk::test {

namespace {

// The user's own files in the folder the reports go to, and what each holds.
struct DoUsuario {
    const char* nome;
    const char* conteudo;
};
const DoUsuario kDoUsuario[] = {
    {"Relatorio_2024.html", "<p>Relatório anual, guardado pelo usuário</p>\n"},
    {"Relatorio_3.html", "<p>Terceira versão do usuário</p>\n"},
    {"notas.txt", "Notas do usuário\n"},
    {"Relatorio.docx", "Um documento do usuário, não um do programa\n"},
};

// The names the user gives a report, by format (its place in "Exportar Arquivo"'s list): the
// several-pages HTML the likeliest, named as the user's pages are and, now and then, with no
// extension (the format's own is added).
struct Exportacao {
    int formato;
    const char* nome;
};
const Exportacao kExportacoes[] = {
    {2, "Relatorio.html"}, {2, "Relatorio.html"}, {2, "Relatorio.html"},
    {2, "Relatorio"},      {1, "Relatorio.html"}, {3, "Relatorio.pdf"},
    {4, "Relatorio.rtf"},  {0, "Relatorio.docx"}, {0, "Relatorio"},
};

// Whether to replace: the chosen file alone, in the system's words, or the files named.
const char* const kSubstituir = "Deseja substituir o arquivo existente?";
const char* const kSubstituirNomeados = "Os arquivos abaixo serão substituídos ou removidos:";
const char* const kPerguntaRtf =
    "Nem todos os elementos do documento poderão ser visíveis no formato RTF. Deseja continuar ?";

// An entry of the folder as the rule compares it: its kind, data and time of change.
struct EntradaDaPasta {
    QString tipo;
    QByteArray resumo;
    QDateTime alterado;
    bool operator==(const EntradaDaPasta&) const = default;
};

QMap<QString, EntradaDaPasta> RetratoDaPasta(const QDir& pasta) {
    QMap<QString, EntradaDaPasta> retrato;
    for (const QFileInfo& i : pasta.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot)) {
        EntradaDaPasta e;
        e.tipo = i.isSymLink() ? QStringLiteral("link to ") + i.symLinkTarget()
                 : i.isDir()   ? QStringLiteral("folder")
                               : QStringLiteral("file");
        e.alterado = i.lastModified();
        if (QFile f(i.filePath()); !i.isSymLink() && i.isFile() && f.open(QIODevice::ReadOnly))
            e.resumo = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        retrato.insert(i.fileName(), e);
    }
    return retrato;
}

// The pages the list at path leads to, by their names.
QStringList PaginasDaLista(const QString& path) {
    QFile lista(path);
    if (!lista.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    QStringList paginas;
    for (const QRegularExpressionMatch& m : link.globalMatch(QString::fromUtf8(lista.readAll())))
        paginas << QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    return paginas;
}

} // namespace

std::optional<Passo> Passeio::SorteiaExportacao() {
    const Exportacao& e = kExportacoes[Sorteia(int(std::size(kExportacoes)))];
    return Passo{"export", {QString::number(e.formato), QString::fromLatin1(e.nome)}, {}};
}

QDir Passeio::PastaDosRelatorios() {
    // One for each walk, its user's files made as it is first used.
    const QDir pasta(folder.file(QStringLiteral("relatorios-%1-%2").arg(GetParam()).arg(semente)));
    if (!pasta.exists()) {
        pasta.mkpath(QStringLiteral("."));
        for (const DoUsuario& u : kDoUsuario) {
            QFile f(pasta.filePath(QString::fromLatin1(u.nome)));
            if (f.open(QIODevice::WriteOnly))
                f.write(u.conteudo);
        }
    }
    return pasta;
}

void Passeio::Exporta(const Passo& p) {
    const QDir pasta = PastaDosRelatorios();
    const int formato = p.num(0);
    const QString nome = p.arg(1);
    // Written under the name with the format's extension, which a name without one gets.
    const QString extensao =
        QString::fromUtf8(kFormatosExportacao[size_t(formato)].filtro).section(u'.', -1).trimmed();
    const QString escrito =
        nome.endsWith(u'.' + extensao, Qt::CaseInsensitive) ? nome : nome + u'.' + extensao;
    const QString destino = pasta.filePath(escrito);
    const QMap<QString, EntradaDaPasta> antes = RetratoDaPasta(pasta);
    const QStringList paginasAntes = PaginasDaLista(destino);
    const bool existia = QFileInfo(destino).size() > 0;
    Espera({kSubstituir, kSubstituirNomeados, kPerguntaRtf, "Exportação realizada com sucesso.",
            "O Estudo não possui nenhuma seção",
            "Atenção, não existem configurações de impressão para este estudo."});
    ui.fileAnswers.push_back(pasta.filePath(nome));
    exportando = formato;
    const qsizetype nMensagens = mensagens.size();
    const bool escolheu = EscolheMenu(QStringLiteral("mnuArquivoImprimir"));
    exportando.reset();
    ui.fileAnswers.clear();
    if (!escolheu || !erroDoPasso.isEmpty())
        return;
    const auto dito = [&](const char* texto, int resposta) {
        for (qsizetype i = nMensagens; i < mensagens.size(); ++i)
            if (mensagens[i].texto.startsWith(QString::fromUtf8(texto)) &&
                (resposta < 0 || mensagens[i].resposta == resposta))
                return true;
        return false;
    };
    // Over a file of the name that holds something, the user is asked (once past RTF's own
    // question).
    if (existia && (formato != 4 || dito(kPerguntaRtf, ui::vbYes)) && !dito(kSubstituir, -1) &&
        !dito(kSubstituirNomeados, -1)) {
        erroDoPasso =
            QStringLiteral("the export to %1 over the file of that name asked nothing").arg(nome);
        return;
    }
    const bool exportou = dito("Exportação realizada com sucesso.", -1);
    if (exportou)
        KeepOutput(destino);
    // The report's own: the file chosen and the pages of its list, the earlier one's and the
    // new one's. A No to replacing leaves even those as they were.
    QSet<QString> proprias;
    if (exportou && !dito(kSubstituir, ui::vbNo) && !dito(kSubstituirNomeados, ui::vbNo)) {
        proprias << escrito;
        for (const QString& pagina : paginasAntes + PaginasDaLista(destino))
            proprias << pagina;
    }
    const QMap<QString, EntradaDaPasta> depois = RetratoDaPasta(pasta);
    QStringList mudados;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!proprias.contains(it.key()) && depois.value(it.key()) != it.value())
            mudados << (depois.contains(it.key()) ? QStringLiteral("%1 changed")
                                                  : QStringLiteral("%1 removed"))
                           .arg(it.key());
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (!proprias.contains(it.key()) && !antes.contains(it.key()))
            mudados << QStringLiteral("%1 made").arg(it.key());
    if (!mudados.isEmpty())
        erroDoPasso = QStringLiteral("the export (format %1) to %2 %3 in a folder of the user's "
                                     "files: %4")
                          .arg(formato)
                          .arg(nome,
                               exportou ? QStringLiteral("ended with success")
                                        : QStringLiteral("wrote nothing"),
                               mudados.join(QStringLiteral(", ")));
}

// Imprimir: a study that never printed loads its methodology's model first (Modelos, Carregar
// um modelo de impressão); Exportar, the format the step chose, then Fechar.
int Passeio::DialogoImpressao(QDialog& dlg) {
    auto& f = static_cast<frmPrint&>(dlg);
    if (exportando && f.lvwSecoes->topLevelItemCount() == 0)
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == u"Carregar um modelo de impressão")
                a->trigger();
    if (exportando)
        Clica(f.Command2);
    Clica(f.cmdCancela);
    if (dlg.isVisible())
        dlg.reject();
    return dlg.result();
}

// The first of the models offered.
int Passeio::DialogoModeloImpressao(QDialog& dlg) {
    auto& f = static_cast<frmPrintInformaTemplate&>(dlg);
    if (f.cboTemplates->currentIndex() < 0 && f.cboTemplates->count() > 0)
        f.cboTemplates->setCurrentIndex(0);
    return OkOuDesiste(dlg, f.cmdOK, f.cmdCancelar);
}

int Passeio::DialogoExportacao(QDialog& dlg) {
    auto& f = static_cast<frmPrintExport&>(dlg);
    f.cboFile->setCurrentIndex(exportando.value_or(-1));
    return OkOuDesiste(dlg, f.cmdOK, f.cmdCancelar);
}

} // namespace zk::test
