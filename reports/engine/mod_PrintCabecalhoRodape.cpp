/*
 * Fills the six header and footer slots of a finished report, on the report printer by drawing
 * over each page, in Word through tables in the header and footer. ImprimeCabecalhoRodape reads a
 * content number per slot with LeConteudos and the twelve texts with CarregaTextosCabecalhoRodape,
 * then hands both to ImprimeVSP or ImprimeWord. A content number either picks one of the texts or
 * stands for the page number or a logo. Slots 1 to 3 are the header and 4 to 6 the footer, left to
 * right. The printer overlay shows the page total, so it has to come after all pages exist.
 */
#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/word/Document.h"
#include "platform/word/WordError.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_Print.h"
#include "reports/word/clsHeaderFooter.h"
#include "reports/word/clsWord.h"

#include <QDateTime>

#include <stdexcept>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

constexpr int kSlots = PrintVocabulary::kPosicoes;
// Content numbers that are no plain text: their entries in the texts stay empty, and the drawing
// code handles them apart.
constexpr int kPaginaNdeM = 8;
constexpr int kLogoEstudo = 6;
constexpr int kLogoUsuario = 7;
// 1440 twips to the inch over 2.54 cm is 566.9, rounded.
constexpr double kTwipsPorCm = 567;

// Every drawing statement of the overlay is tried on its own: a failing one is skipped.
template <class Fn> void Tenta(Fn&& passo) {
    try {
        passo();
    } catch (const std::exception&) {
    }
}

// The content number of each slot "01" to "06": the last two digits of its code, 0 when the
// slot has no row or its code ends in no number, -1 beyond the known contents.
std::array<int, kSlots> LeConteudos() {
    std::array<int, kSlots> conteudos{};
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return conteudos;
    for (int p = 1; p <= kSlots; ++p) {
        const QString sCodigo =
            db->GetField(QStringLiteral("prcr_tipo_fkey"), QStringLiteral("print_cabecalhorodape"),
                         QStringLiteral("prcr_posicao = ?"), {PrintVocabulary::Posicao(p)});
        bool ok = false;
        // The last two characters decide: a code ending in 08 gives 8, one ending in 12 gives -1.
        // The bound of 11 also keeps the number a valid index into the twelve texts.
        const int n = sCodigo.right(2).toInt(&ok);
        conteudos[size_t(p - 1)] = !ok ? 0 : (n >= 0 && n <= 11 ? n : -1);
    }
    return conteudos;
}

struct TamanhoLogo {
    double largura = 0; // cm, 0 for the picture's own size
    double altura = 0;
};

TamanhoLogo LeTamanho(int iTipo) {
    TamanhoLogo t;
    cls_Print print;
    print.GetSizeLogo(iTipo, t.largura, t.altura);
    return t;
}

void Desenha(VSPrinter& vs, const QImage& imagem, int iPosicao, const TamanhoLogo& t) {
    if (imagem.isNull() || iPosicao < 1 || iPosicao > kSlots)
        return;
    const QSizeF proprio = VSPrinter::OwnSize(imagem);
    // Each side is settled alone: a stored width of 3 cm gives 1701 twips, while a height of 0
    // beside it takes the picture's own height.
    double w = t.largura != 0 ? t.largura * kTwipsPorCm : proprio.width();
    double h = t.altura != 0 ? t.altura * kTwipsPorCm : proprio.height();
    const QMarginsF m = vs.PageMargins();
    const double pw = vs.PageWidth();
    const double ph = vs.PageHeight();
    // A logo is given its slot, a third of the text of a portrait page less a cell's padding at
    // its sides, as Word's header cell gives it: a wider one is drawn that wide, its proportions
    // kept, the same on every page.
    const double vaga =
        (qMin(pw, ph) - m.left() - m.right()) / 3 - 2 * zk::word::kCellPaddingXPt * 20;
    // With margins so wide that no slot is left, vaga is not positive and the logo keeps its size.
    const bool bReduzido = vaga > 0 && w > vaga;
    if (bReduzido) {
        // The height is scaled while w still holds the old width: 4000 by 2000 in a slot of 3000
        // becomes 3000 by 1500.
        h = h * vaga / w;
        w = vaga;
    }
    const int coluna = (iPosicao - 1) % 3;
    const double x = coluna == 0 ? m.left() : coluna == 1 ? pw / 2 - w / 2 : pw - m.right() - w;
    // Header logos centre on the line half-way down the top margin, footer logos on the line
    // half-way up the bottom margin.
    const double y = iPosicao <= 3 ? m.top() / 2 - h / 2 : ph - m.bottom() / 2 - h / 2;
    // A logo taller than its margin can have a negative start: a top margin of 1000 and a height
    // of 1400 give 500 - 700 = -200, which is raised to 0, so it begins at the page edge and
    // reaches down past the margin.
    if (t.largura == 0 && t.altura == 0 && !bReduzido)
        vs.DrawPicture(imagem, qMax(0.0, x), qMax(0.0, y));
    else
        vs.DrawPicture(imagem, qMax(0.0, x), qMax(0.0, y), w, h, 11);
}

QString DataRevisao(const QVariant& valor) {
    const QDateTime data = valor.toDateTime();
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void ImprimeVSP(VSPrinter& vs, const std::array<int, kSlots>& conteudos,
                const TextosCabecalhoRodape& textos, const Logotipo& logoUsuario,
                const Logotipo& logoEstudo, bool bSuperada) {
    // Sizes are read once here, before the page loop, and not at all for an empty logo.
    const TamanhoLogo tamanhoEstudo = logoEstudo.Vazio() ? TamanhoLogo() : LeTamanho(1);
    const TamanhoLogo tamanhoUsuario = logoUsuario.Vazio() ? TamanhoLogo() : LeTamanho(2);
    std::array<QString, kSlots> slot;
    // Texts that are the same on each page are placed once; only the page number slot is rewritten
    // inside the loop. A content of -1 leaves the slot empty.
    for (int p = 0; p < kSlots; ++p) {
        const int n = conteudos[size_t(p)];
        if (n >= 0 && n != kPaginaNdeM && n != kLogoEstudo && n != kLogoUsuario)
            slot[size_t(p)] = textos[size_t(n)];
    }
    const QString sTotal = QString::number(vs.PageCount());
    const int n = vs.PageCount();
    for (int i = 1; i <= n; ++i) {
        // A page that refuses the overlay is passed over and the remaining pages still get theirs.
        try {
            vs.StartOverlay(i);
        } catch (const rp::ReportPrinterError&) {
            continue;
        }
        const QString sPagina =
            QStringLiteral("Página ") + QString::number(i) + QStringLiteral(" de ") + sTotal;
        for (int p = 1; p <= kSlots; ++p) {
            switch (conteudos[size_t(p - 1)]) {
            case kPaginaNdeM:
                slot[size_t(p - 1)] = sPagina;
                break;
            case kLogoEstudo:
                Tenta([&] { Desenha(vs, logoEstudo.imagem, p, tamanhoEstudo); });
                break;
            case kLogoUsuario:
                Tenta([&] { Desenha(vs, logoUsuario.imagem, p, tamanhoUsuario); });
                break;
            default:
                break;
            }
        }
        // Set again on each page, because the stamp below changes size, weight and colour.
        Tenta([&] { vs.SetFontName(QStringLiteral("ARIAL")); });
        Tenta([&] { vs.SetFontBold(false); });
        Tenta([&] { vs.SetTextColor(0); });
        Tenta([&] { vs.SetFontItalic(false); });
        Tenta([&] { vs.SetFontSize(9); });
        const QMarginsF m = vs.PageMargins();
        // Header on the line half-way down the top margin, footer right below the text.
        const double yLinha[2] = {m.top() / 2, vs.PageHeight() - m.bottom()};
        for (int parte = 0; parte < 2; ++parte) {
            Tenta([&] { vs.SetCurrentY(yLinha[parte]); });
            for (int c = 0; c < 3; ++c) {
                const QString& texto = slot[size_t(parte * 3 + c)];
                if (texto.isEmpty())
                    continue;
                Tenta([&] {
                    vs.SetCurrentX(m.left());
                    // The slot index serves as the alignment code as well: 0 to 2 for the header
                    // slots, 3 to 5 for the footer.
                    vs.SetTextAlign(parte * 3 + c);
                    vs.WriteText(texto);
                });
            }
        }
        if (bSuperada) {
            // Centred on the page: centring between the right margin's width on both sides.
            Tenta([&] { vs.SetFontSize(12); });
            Tenta([&] { vs.SetFontBold(true); });
            Tenta([&] { vs.SetTextColor(255); });
            Tenta([&] {
                vs.SetTextAlign(7);
                vs.SetCurrentX(m.right());
                // The line height is taken after the size was set to 12, so it is the stamp's own:
                // starting half of it above the middle of the page centres the line.
                vs.SetCurrentY(qMax(0.0, vs.PageHeight() / 2 - vs.CurrentStyle().lineHeight() / 2));
                vs.WriteText(QStringLiteral("Revisão Superada"));
            });
            Tenta([&] { vs.SetTextColor(0); });
        }
        Tenta([&] { vs.EndOverlay(); });
    }
}

void ImprimeWord(clsWord& word, const std::array<int, kSlots>& conteudos,
                 const TextosCabecalhoRodape& textos, const Logotipo& logoUsuario,
                 const Logotipo& logoEstudo) {
    clsHeaderFooter& hf = word.ConfigureHeaderFooter();
    for (int p = 1; p <= kSlots; ++p) {
        const int parte = p <= 3 ? 1 : 2;
        const short col = short((p - 1) % 3 + 1);
        const int n = conteudos[size_t(p - 1)];
        // One Tenta per slot: a failing picture or field leaves the other five to be filled. A
        // content of -1 writes nothing.
        Tenta([&] {
            if (n == kPaginaNdeM)
                hf.SetPageNofM(parte, 2, 1, col, QStringLiteral("Página"), QStringLiteral("de"));
            else if (n == kLogoEstudo)
                InsereLogotipoWord(word, logoEstudo, p, 1);
            else if (n == kLogoUsuario)
                InsereLogotipoWord(word, logoUsuario, p, 2);
            else if (n >= 0)
                hf.SetText(parte, 1, col, textos[size_t(n)]);
        });
    }
    const int horizontal[3] = {1, 3, 2};
    // Alignment has a pass and a Tenta of its own, so a slot whose content failed is still
    // aligned.
    for (int p = 1; p <= kSlots; ++p) {
        const short col = short((p - 1) % 3 + 1);
        Tenta([&] { hf.SetAlign(p <= 3 ? 1 : 2, 1, col, horizontal[col - 1], 2); });
    }
}

} // namespace

void CarregaTextosCabecalhoRodape(TextosCabecalhoRodape& textos, const QString& sPkeyRevisao) {
    // Cleared first, so a reused array keeps nothing of an earlier revision, even when there is no
    // study database.
    textos.fill(QString());
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return;
    Recordset rst;
    if (db->OpenRst(rst,
                    QStringLiteral("select estu_empresa, estu_planta, estu_numrel from Estudo"))) {
        textos[1] = CStr(rst->value(0));
        textos[3] = CStr(rst->value(1));
        textos[4] = CStr(rst->value(2));
        rst->close();
    }
    // The contractor is the user company whose data the study keeps a copy of.
    textos[2] =
        db->GetField(QStringLiteral("daus_nome"), QStringLiteral("dadosusuario"), QString());
    textos[5] = PrintVocabulary::SiglaMetodologia(gEstudo ? gEstudo->EstudoAtual() : 0);
    if (db->OpenRst(rst,
                    QStringLiteral("select revi_sequen, revi_dtFechado from revisao where "
                                   "revi_pkey = ?"),
                    {sPkeyRevisao})) {
        bool ok = false;
        // The number shown is one less than the stored sequence: 3 gives "Rev-2-" in text 9. A
        // sequence that is no number gives an empty sNumero, and the prefix remains.
        const int sequencia = TrimEspacos(CStr(rst->value(0))).toInt(&ok);
        const QString sNumero = ok ? QString::number(sequencia - 1) : QString();
        const QString sData = DataRevisao(rst->value(1));
        rst->close();
        textos[9] = QStringLiteral("Rev-") + sNumero + u'-';
        textos[10] = QStringLiteral("Rev-") + sData;
        textos[11] = QStringLiteral("Rev-") + sNumero + u'-' + sData;
    }
}

void ImprimeCabecalhoRodape(VSPrinter* vs, const QString& sPkeyRevisao, const Logotipo& logoUsuario,
                            const Logotipo& logoEstudo, bool bSuperada, clsWord* word, int) {
    if (word) {
        // A failure to lay the two tables reaches the caller; everything after is tried.
        clsHeaderFooter& hf = word->ConfigureHeaderFooter();
        hf.Configure(2, 1, 3, false);
        hf.Configure(1, 1, 3, false);
    } else if (!vs) {
        return;
    }
    const std::array<int, kSlots> conteudos = LeConteudos();
    TextosCabecalhoRodape textos;
    CarregaTextosCabecalhoRodape(textos, sPkeyRevisao);
    if (word) {
        Tenta([&] {
            word->SetFont(QStringLiteral("arial"), 9, false, false, false, QStringLiteral("0"));
        });
        ImprimeWord(*word, conteudos, textos, logoUsuario, logoEstudo);
        return;
    }
    ImprimeVSP(*vs, conteudos, textos, logoUsuario, logoEstudo, bSuperada);
}

void DesenhaLogotipo(VSPrinter& vs, const Logotipo& logo, int iPosicao, int iTipo) {
    if (logo.Vazio())
        return;
    // Reads the stored size on each call, where ImprimeVSP reads it once for all pages.
    Desenha(vs, logo.imagem, iPosicao, LeTamanho(iTipo));
}

void InsereLogotipoWord(clsWord& word, const Logotipo& logo, int iPosicao, int iTipo) {
    if (logo.Vazio() || iPosicao < 1 || iPosicao > kSlots)
        return;
    const TamanhoLogo t = LeTamanho(iTipo);
    // Word gets the stored bytes, not the decoded image. Position 5 becomes part 2, the footer,
    // and column 2.
    word.ConfigureHeaderFooter().InsertPicture(
        iPosicao <= 3 ? 1 : 2, 1, short((iPosicao - 1) % 3 + 1), logo.bytes, t.largura, t.altura);
}

} // namespace mod_Print
