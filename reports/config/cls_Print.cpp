/*
 * Stores and reads the report settings of the open study: area texts, fonts, logo sizes, margins
 * and section orientation. Each call fetches the study database again, and the area and margin
 * calls first turn their arguments into a key, where an empty key ends the call before any SQL
 * runs. An area's text and its format sit in two tables under the same key, and either may be
 * written first. Writes of several statements run inside EmTransacao, while SetMargin builds a
 * single statement through the database's Record.
 */
#include "reports/config/cls_Print.h"

#include "data/CStr.h"
#include "data/Cls_Record.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"

using PrintDatabases::EmBranco;
using PrintDatabases::EmTransacao;
using PrintDatabases::PrimeiroValor;

namespace {

// A text that does not parse as a number counts as not negative, so SetFontConfigure keeps it as
// given: "-5" gives true, "0" and "abc" give false.
bool CorNegativa(const QString& cor) {
    bool numero = false;
    const double valor = TrimEspacos(cor).toDouble(&numero);
    return numero && valor < 0;
}

} // namespace

// SetConfigure stores this name in prco_conf and GetConfigure filters on it, so a text is found
// again only with the config that resolves to the same name.
QString cls_Print::RetornaNomeConfiguracao(int config) const {
    return config == 1 ? QStringLiteral("Text") : QString();
}

QString cls_Print::ReturnNumberArea(AreaImpressao Section) const {
    return PrintVocabulary::CodigoArea(Section);
}

bool cls_Print::SetConfigure(const QString& sPkeySecao, AreaImpressao Section, int config,
                             const QString& Value, bool OrientacaoRetrato) {
    cls_Database* db = PrintDatabases::Estudo();
    const QString sChave = PrintVocabulary::ChaveArea(sPkeySecao, Section);
    if (!db || sChave.isEmpty())
        return false;
    const QString sNome = RetornaNomeConfiguracao(config);

    // Orientation and text share one transaction, so a text that fails to save does not leave the
    // section with a changed orientation.
    return EmTransacao(*db, [&] {
        // Orientation belongs to the whole section, so saving one area's text sets it for the
        // others too. The section's key is the leading kTamanhoChaveSecao characters of the area
        // key; when no section row matches, the update changes nothing and the text is still
        // written.
        if (!db->sqlExec(QStringLiteral("UPDATE print SET prin_retrato = ? WHERE prin_pkey = ?"),
                         {OrientacaoRetrato, sChave.left(PrintVocabulary::kTamanhoChaveSecao)}))
            return false;
        // A blank text returns before the insert below can be reached. On an existing row only the
        // value is emptied, so the row stays in place for the area's format row, which refers to
        // it.
        if (EmBranco(Value))
            return db->sqlExec(
                QStringLiteral("UPDATE print_configure SET prco_value = '' WHERE prco_pkey = ?"),
                {sChave});
        // Asking for the key instead of the text tells a row with an empty value from a missing
        // row.
        const QString existente =
            db->GetField(QStringLiteral("prco_pkey"), QStringLiteral("print_configure"),
                         QStringLiteral("prco_pkey = ?"), {sChave});
        if (existente.isEmpty())
            return db->sqlExec(QStringLiteral("INSERT INTO print_configure (prco_pkey, "
                                              "prco_prin_fkey, prco_area, prco_conf, prco_value) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {sChave, sPkeySecao, ReturnNumberArea(Section), sNome, Value});
        // prco_conf is written again because SetFontConfigure may have created the row without it,
        // and GetConfigure would then not find the text.
        return db->sqlExec(QStringLiteral("UPDATE print_configure SET prco_conf = ?, "
                                          "prco_value = ? WHERE prco_pkey = ?"),
                           {sNome, Value, sChave});
    });
}

QString cls_Print::GetConfigure(const QString& sPkeySecao, AreaImpressao Section, int config) {
    cls_Database* db = PrintDatabases::Estudo();
    const QString sChave = PrintVocabulary::ChaveArea(sPkeySecao, Section);
    if (!db || sChave.isEmpty())
        return {};
    // Key and configuration name must both match, so a row that SetFontConfigure added just to
    // hold a format yields no text.
    return db->GetField(QStringLiteral("prco_value"), QStringLiteral("print_configure"),
                        QStringLiteral("prco_pkey = ? and prco_conf = ?"),
                        {sChave, RetornaNomeConfiguracao(config)});
}

bool cls_Print::SetFontConfigure(const QString& sPkeySecao, AreaImpressao Section,
                                 const QString& FontName, double FontSize, bool FontBold,
                                 bool FontItalic, bool FontStrikethrough, bool FontUnderline,
                                 QString& FontColor, QString& BackColor, int Alinhamento) {
    // The blank test comes first: a blank text is never read as a number.
    if (EmBranco(FontColor) || CorNegativa(FontColor))
        FontColor = QStringLiteral("0");
    // Only a blank background is replaced; a negative one is stored as given, unlike a negative
    // font colour.
    if (EmBranco(BackColor))
        BackColor = QStringLiteral("16777215");

    // The replaced colours are already in the caller's variables at this point, even if the method
    // goes on to return false.
    cls_Database* db = PrintDatabases::Estudo();
    const QString sChave = PrintVocabulary::ChaveArea(sPkeySecao, Section);
    if (!db || sChave.isEmpty())
        return false;

    // Deleting and then inserting leaves the area with its new format whether or not it had one
    // before, and the transaction brings the old format back if a later statement fails.
    return EmTransacao(*db, [&] {
        if (!db->sqlExec(QStringLiteral("DELETE FROM print_configureFont WHERE prcf_pkey = ?"),
                         {sChave}))
            return false;
        // The format row refers to the area's print_configure row through prcf_prco_fkey, so a
        // missing one is added first, with neither text nor configuration name.
        const QString existente =
            db->GetField(QStringLiteral("prco_pkey"), QStringLiteral("print_configure"),
                         QStringLiteral("prco_pkey = ?"), {sChave});
        if (existente.isEmpty() &&
            !db->sqlExec(QStringLiteral("INSERT INTO print_configure (prco_pkey, prco_prin_fkey, "
                                        "prco_area) VALUES (?, ?, ?)"),
                         {sChave, sPkeySecao, ReturnNumberArea(Section)}))
            return false;
        // The area key is passed twice: once as the format row's own key and once as its link to
        // print_configure.
        return db->sqlExec(
            QStringLiteral(
                "INSERT INTO print_configureFont (prcf_pkey, prcf_prco_fkey, "
                "prcf_FontName, prcf_FontSize, prcf_FontBold, prcf_FontItalic, "
                "prcf_FontStrikethrough, prcf_FontUnderline, prcf_FontColor, "
                "prcf_BackColor, prcf_FontAlin) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {sChave, sChave, FontName, FontSize, FontBold, FontItalic, FontStrikethrough,
             FontUnderline, FontColor, BackColor, Alinhamento});
    });
}

bool cls_Print::GetFontConfigure(const QString& sPkeySecao, AreaImpressao Section,
                                 QString& retFontName, double& retFontSize, bool& retFontBold,
                                 bool& retFontItalic, bool& retFontStrikethrough,
                                 bool& retFontUnderline, QString& retFontColor,
                                 QString& retBackColor, int& retAlinhamento) {
    cls_Database* db = PrintDatabases::Estudo();
    const QString sChave = PrintVocabulary::ChaveArea(sPkeySecao, Section);
    if (!db || sChave.isEmpty())
        return false;
    Recordset rst;
    // The outputs are assigned only after this test, so each false return leaves the caller's
    // values untouched.
    if (!db->OpenRst(rst, QStringLiteral("select * from print_configureFont where prcf_pkey = ?"),
                     {sChave}))
        return false;
    retFontName = CStr(rst->value(QStringLiteral("prcf_FontName")));
    retFontSize = rst->value(QStringLiteral("prcf_FontSize")).toDouble();
    retFontBold = rst->value(QStringLiteral("prcf_FontBold")).toBool();
    retFontItalic = rst->value(QStringLiteral("prcf_FontItalic")).toBool();
    retFontStrikethrough = rst->value(QStringLiteral("prcf_FontStrikethrough")).toBool();
    retFontUnderline = rst->value(QStringLiteral("prcf_FontUnderline")).toBool();
    retFontColor = CStr(rst->value(QStringLiteral("prcf_FontColor")));
    retBackColor = CStr(rst->value(QStringLiteral("prcf_BackColor")));
    retAlinhamento = rst->value(QStringLiteral("prcf_FontAlin")).toInt();
    rst->close();
    return true;
}

void cls_Print::GetSizeLogo(int Tipo, double& retLargura, double& retAltura) {
    cls_Database* db = PrintDatabases::Estudo();
    // The method has no result to test, so the caller should set both variables before the call:
    // those values remain when there is no study or no stored size.
    if (!db)
        return;
    Recordset rst;
    if (!db->OpenRst(
            rst, QStringLiteral("select * from print_configureLogotipo where prcl_tipo_fkey = ?"),
            {PrintVocabulary::CodigoLogotipo(Tipo)}))
        return;
    // Null reads as 0, the picture's own size.
    retLargura = rst->value(QStringLiteral("prcl_Largura")).toDouble();
    retAltura = rst->value(QStringLiteral("prcl_Altura")).toDouble();
    rst->close();
}

bool cls_Print::SetMargin(int Margem, const QString& Valor) {
    cls_Database* db = PrintDatabases::Estudo();
    const QString sCodigo = PrintVocabulary::CodigoMargem(Margem);
    if (!db || sCodigo.isEmpty())
        return false;
    const MedidaCentimetros::Medida medida = MedidaCentimetros::Le(Valor);
    // A negative margin is refused here without a report. A text that is not a number goes on to
    // the last Fd call below, whose error is reported.
    if (medida.leitura == MedidaCentimetros::Leitura::Negativo)
        return false;
    // The row is looked up by its type code and not by prcp_pkey, so it is found whatever template
    // key prefixes it.
    const bool existe =
        PrimeiroValor(*db,
                      QStringLiteral("SELECT prcp_tipo_fkey FROM "
                                     "Print_ConfigurePagina WHERE prcp_tipo_fkey = ?"),
                      {sCodigo})
            .isValid();
    // Only the edit's where clause has a placeholder, so params stays empty for an insert.
    QVariantList params;
    Cls_Record& r = db->Record;
    try {
        if (existe) {
            r.Edit(QStringLiteral("Print_ConfigurePagina"),
                   QStringLiteral("where prcp_tipo_fkey = ?"));
            params = {sCodigo};
        } else {
            // The study's template key prefixes the row; a study without a template row gives
            // the code alone.
            const QString sTemplate = ChaveTemplateEstudo();
            r.AddNew(QStringLiteral("Print_ConfigurePagina"));
            r.Fd(QStringLiteral("prcp_pkey"), sTemplate + sCodigo, tcTexto, 1, false);
            r.Fd(QStringLiteral("prcp_prte_fkey"), sTemplate, tcTexto, 1, false);
            r.Fd(QStringLiteral("prcp_tipo_fkey"), sCodigo, tcTexto, 1, false);
        }
        // A blank entry is written as the SQL word Null, which keeps an empty margin distinct from
        // a margin of 0.
        if (medida.leitura == MedidaCentimetros::Leitura::Vazio)
            r.Fd(QStringLiteral("prcp_tamanho"), QStringLiteral("Null"), tcBruto, 0, false);
        else if (medida.leitura == MedidaCentimetros::Leitura::Numero)
            r.Fd(QStringLiteral("prcp_tamanho"), medida.valor, tcNumero, 0, false);
        else
            r.Fd(QStringLiteral("prcp_tamanho"), Valor, tcNumero, 0, false); // refused: -1000
        // The statement is only built here. An error thrown while building it is turned into a
        // report and a false result before anything reaches the database.
        r.CreateSQL();
    } catch (const RuntimeError& e) {
        ReportError(e.Number, e.Description);
        return false;
    }
    return db->sqlExec(r.Sql(), params);
}

QString cls_Print::ChaveTemplateEstudo() {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return {};
    // No condition is given, so the lookup relies on the study holding a single template row.
    return db->GetField(QStringLiteral("prte_pkey"), QStringLiteral("Print_Templates"), QString());
}

QString cls_Print::GetMargin(int Margem) {
    cls_Database* db = PrintDatabases::Estudo();
    const QString sCodigo = PrintVocabulary::CodigoMargem(Margem);
    if (!db || sCodigo.isEmpty())
        return {};
    return db->GetField(QStringLiteral("prcp_tamanho"), QStringLiteral("Print_ConfigurePagina"),
                        QStringLiteral("prcp_tipo_fkey = ?"), {sCodigo});
}

int cls_Print::GetSectionOrientation(const QString& sPkeySecao) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return 2;
    const QVariant retrato = PrimeiroValor(
        *db, QStringLiteral("select prin_retrato from print where prin_pkey = ?"), {sPkeySecao});
    // An invalid or null value converts to false, so a section without a row counts as landscape,
    // the same answer as when no study is open.
    return retrato.toBool() ? 1 : 2;
}
