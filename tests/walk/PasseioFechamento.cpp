// The walk's roads that close every sheet at once: Arquivo › Fechar Estudo (the study then opened
// again from the recent files, to go on), Abrir Estudo with the study itself chosen again, and
// another revision chosen from the list; and their rule: every sheet with unsaved data asks first,
// a No to any question keeps every sheet open with what it holds (and the study and its revision
// as they were), and a Yes to every one closes them all. A cost sheet asking is in sight as it
// asks.
#include "tests/walk/Passeio.h"

#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "team_cost/forms/frmCustoPlanilha.h"

#include <QApplication>

#include <algorithm>

namespace zk::test {

std::optional<Passo> Passeio::SorteiaFechamento() {
    // Something unsaved makes the road more than a reload.
    bool alterada = false;
    for (Folha f : kFolhas)
        alterada = alterada || (Janela(f) && !Salva(f));
    if (!alterada)
        return std::nullopt;
    return Passo{Sorteia(2) ? "study-close" : "study-open", {}, {}};
}

bool Passeio::FechamentoExequivel(const Passo& p) const {
    return !QApplication::activePopupWidget() &&
           PodeEscolherMenu(p.verbo == u"study-close" ? "mnuArquivoFechar" : "mnuArquivoAbrir");
}

bool Passeio::FechaOuAbreEstudo(const Passo& p) {
    if (p.verbo == u"study-close") {
        bool fechou = false;
        const bool feito = FechaTodas(QStringLiteral("Fechar Estudo"), [&] {
            if (!EscolheMenu(QStringLiteral("mnuArquivoFechar")))
                return false;
            fechou = gEstudo->EstudoAtual() == 0;
            return true;
        });
        // The user opens the study again from the recent files, to go on with it.
        if (feito && fechou && erroDoPasso.isEmpty())
            ReabreDosRecentes();
        return feito;
    }
    // Abrir Estudo, the study itself chosen in its file dialog.
    ui.fileAnswers.push_back(path);
    const bool feito = FechaTodas(QStringLiteral("Abrir Estudo"),
                                  [&] { return EscolheMenu(QStringLiteral("mnuArquivoAbrir")); });
    ui.fileAnswers.clear();
    return feito;
}

bool Passeio::FechaTodas(const QString& estrada, const std::function<bool()>& acao) {
    struct Aberta {
        Folha f;
        QPointer<QWidget> janela;
        RetratoFolha retrato;
        bool salva = true;
    };
    QList<Aberta> abertas;
    for (Folha f : kFolhas)
        if (QWidget* janela = Janela(f))
            abertas << Aberta{f, janela, Retrata(f), Salva(f)};
    const QString arquivo = gEstudo->FileName(), revisao = gEstudo->PkeyRevisao();
    const qsizetype nMensagens = mensagens.size();
    if (!acao())
        return false;
    if (!erroDoPasso.isEmpty())
        return true;
    // Windows closed go, as once back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The questions about unsaved data, and whether one was answered No.
    QStringList respostas;
    bool recusou = false;
    for (qsizetype i = nMensagens; i < mensagens.size(); ++i)
        if (std::any_of(std::begin(kFolhas), std::end(kFolhas),
                        [&](Folha f) { return PerguntaDa(f, mensagens[i].texto); })) {
            const bool sim = mensagens[i].resposta == ui::vbYes;
            recusou = recusou || !sim;
            respostas << (sim ? QStringLiteral("Sim") : QStringLiteral("Não"));
        }
    const QString ditas = respostas.join(QStringLiteral(", "));
    if (recusou) {
        // Every sheet stays, with what it held.
        for (const Aberta& a : std::as_const(abertas)) {
            if (!a.janela || Janela(a.f) != a.janela) {
                erroDoPasso =
                    QStringLiteral(
                        "%1 with the questions answered %2: the %3 closed all the same%4")
                        .arg(estrada, ditas, Nome(a.f),
                             a.salva ? QString() : QStringLiteral(", its unsaved data lost"));
                return true;
            }
            // An edit open is committed as the sheet is asked, without the blanks at its ends;
            // on a cost sheet, a blank amount becomes "0" and the totals follow it.
            const QList<QStringList> agora = Retrata(a.f).linhas;
            bool igual = agora.size() == a.retrato.linhas.size();
            for (qsizetype r = 0; igual && r < agora.size(); ++r)
                for (qsizetype c = 0; igual && c < agora[r].size(); ++c) {
                    const QString antes = SemBrancos(a.retrato.linhas[r].value(c));
                    const QString depois = SemBrancos(agora[r][c]);
                    if (a.f == Folha::Custo) {
                        const auto& colunas = Custo()->Planilha().Definicao().colunas;
                        const size_t coluna = size_t(c) + 1;
                        const TipoColunaCusto tipo = coluna < colunas.size()
                                                         ? colunas[coluna].tipo
                                                         : TipoColunaCusto::Descricao;
                        if (r == agora.size() - 1 || tipo == TipoColunaCusto::Produto ||
                            tipo == TipoColunaCusto::Parcial ||
                            (tipo == TipoColunaCusto::Valor && antes.isEmpty() && depois == u"0"))
                            continue;
                    }
                    igual = depois == antes;
                }
            if (!igual) {
                erroDoPasso = QStringLiteral("%1 with the questions answered %2: the %3 kept open "
                                             "no longer holds what it did; now:\n  %4")
                                  .arg(estrada, ditas, Nome(a.f), Conteudo(*Grade(a.f)));
                return true;
            }
        }
        if (gEstudo->EstudoAtual() == 0 || gEstudo->FileName() != arquivo)
            erroDoPasso = QStringLiteral("%1 with the questions answered %2 closed the study")
                              .arg(estrada, ditas);
        else if (gEstudo->PkeyRevisao() != revisao)
            erroDoPasso = QStringLiteral("%1 with the questions answered %2 went from revision %3 "
                                         "to %4")
                              .arg(estrada, ditas, revisao, gEstudo->PkeyRevisao());
        return true;
    }
    // A Yes to every question: every sheet went with the study or the revision; none with
    // unsaved data went unasked (the cost sheet's here, the study's by the rules).
    for (const Aberta& a : std::as_const(abertas)) {
        if (a.janela && Janela(a.f) == a.janela) {
            erroDoPasso =
                QStringLiteral("%1%2 left the %3 open")
                    .arg(estrada,
                         ditas.isEmpty()
                             ? QString()
                             : QStringLiteral(" with the questions answered %1").arg(ditas),
                         Nome(a.f));
            return true;
        }
        if (a.f == Folha::Custo && !a.salva && respostas.isEmpty()) {
            erroDoPasso = QStringLiteral("%1 closed the cost sheet without a question, its unsaved "
                                         "data dropped")
                              .arg(estrada);
            return true;
        }
    }
    return true;
}

QString Passeio::RegraDaPerguntaDoCusto(const ui::MessageRequest& m) const {
    // The cost sheet asking as it closes is in front and in sight, so the user knows what the
    // question is about.
    if (!fechandoAgora || fechandoAgora != Custo() || !PerguntaDa(Folha::Custo, m.prompt))
        return {};
    if (Ativa() == Folha::Custo && !ForaDeVista(Folha::Custo))
        return {};
    return QStringLiteral("the cost sheet asked \"%1\" out of sight: %2")
        .arg(m.prompt, Ativa() == Folha::Custo
                           ? QStringLiteral("it is an icon")
                           : QStringLiteral("the %1 is in front")
                                 .arg(Ativa() ? Nome(*Ativa()) : QStringLiteral("no sheet")));
}

} // namespace zk::test
