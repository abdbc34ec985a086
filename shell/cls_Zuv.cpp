/*
 * Keeps the models database open for the life of one object and serves application settings and
 * the user's company data from it. The constructor opens the file, then registers the database and
 * an error handler for code elsewhere; the destructor withdraws both before it closes the
 * database. Settings looked up by name live in the models database, while the auto-save minutes
 * belong to the open study and go through gEstudo. Company data is saved to the models database
 * first, and a separate call copies it from there into the study.
 */
#include "shell/cls_Zuv.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/UiHandler.h"
#include "shell/CodigoErro.h"
#include "shell/frmExibeErros.h"

#include <QFile>

// Null while the model files are being compacted, since frmCompacta destroys the object and builds
// a new one afterwards. Code that can run at such a time tests it before use, and no pointer to
// its Database may be kept across that gap.
std::unique_ptr<cls_Zuv> gZuv;

namespace {

constexpr auto kChaveMinutos = "01";

} // namespace

QString cls_Zuv::CaminhoModelos() {
    return zk::folder::findFileNoCase(zk::folder::configFolder(), QStringLiteral("ModelsZUV.cfg"));
}

QString cls_Zuv::MotivoFalhaModelos() {
    return MotivoArquivo::Abertura(Database.Connection(), CaminhoModelos());
}

// A failed open does not stop construction: both registrations are made anyway, and the caller
// finds out through Database.Connected(). The handler captures this, so it must be withdrawn
// before the object goes.
cls_Zuv::cls_Zuv() {
    Database.OpenDB(CaminhoModelos());
    SetModelsDatabase(&Database);
    SetErrorReporter(this, [this](int iNumber, const QString& sDescription) {
        ShowError(iNumber, sDescription);
    });
}

// Withdraws the database and the handler first, so that nothing registered still points here once
// the connection is closed.
cls_Zuv::~cls_Zuv() {
    ReleaseModelsDatabase(&Database);
    ReleaseErrorReporter(this);
    Database.CloseDB();
}

QString cls_Zuv::SettingWhere(const QString& sCondicao, const QString& value) {
    return Database.GetField(QStringLiteral("sett_value"), QStringLiteral("setting"), sCondicao,
                             {value});
}

// The condition becomes part of the SQL text, so it must hold a placeholder and never the value
// itself; chave is what gets bound to it.
bool cls_Zuv::SetSettingWhere(const QString& sCondicao, const QString& chave,
                              const QString& value) {
    Database.Record.Edit(QStringLiteral("Setting"), "where " + sCondicao);
    Database.Record.Fd(QStringLiteral("Sett_Value"), value, 2, 1, false);
    Database.Record.CreateSQL();
    if (!Database.sqlExec(Database.Record.Sql(), {chave}))
        return false;
    // An update that matches no row also succeeds, so the count of changed rows is what tells an
    // unknown setting from a written one.
    return Database.Connection().changes() > 0;
}

QString cls_Zuv::Setting(const QString& SettDesc) {
    return SettingWhere(QStringLiteral("sett_descri = ?"), SettDesc);
}

bool cls_Zuv::SetSetting(const QString& SettDesc, const QString& value) {
    return SetSettingWhere(QStringLiteral("sett_descri = ?"), SettDesc, value);
}

// With no study open there are no minutes to give, and the result is an empty string.
QString cls_Zuv::MinutosAutoSalvamento() {
    return gEstudo ? gEstudo->GetSetting(QString::fromLatin1(kChaveMinutos)) : QString();
}

bool cls_Zuv::SetMinutosAutoSalvamento(const QString& value) {
    return gEstudo && gEstudo->SetSetting(QString::fromLatin1(kChaveMinutos), value);
}

// Replaces the whole row instead of updating it, so whatever is not passed in is lost. That
// includes the logo: a blank sFileNameLogo leaves the new row without one, and a caller who wants
// to keep the present logo must pass a file that holds it.
bool cls_Zuv::SalvaDadosUsuario(const QString& sEmpresa, const QString& sApelido,
                                bool bIsEnterprise, const QString& sDocu01, const QString& sDocu02,
                                const QString& sDocu03, const QString& sEndereco,
                                const QString& sBairro, const QString& sCidade, const QString& sUF,
                                const QString& sPais, const QString& sCEP, const QString& sTelefone,
                                const QString& sFax, const QString& sEmail,
                                const QString& sInternet, const QString& sFileNameLogo) {
    if (!Database.SetTransation(1))
        return false;
    Database.sqlExec(QStringLiteral("delete from dadosusuario"));

    Cls_Record& r = Database.Record;
    r.AddNew(QStringLiteral("dadosUsuario"));
    // The key is fixed at 1 because ReplicaDadosUsuario looks for exactly that row.
    r.Fd(QStringLiteral("daus_Pkey"), 1, 3, 1, false);
    r.Fd(QStringLiteral("daus_nome"), sEmpresa, 2, 1, false);
    r.Fd(QStringLiteral("daus_alia"), sApelido, 2, 1, false);
    r.Fd(QStringLiteral("daus_isente"), bIsEnterprise, 1, 1, false);
    r.Fd(QStringLiteral("daus_docu_01"), sDocu01, 2, 1, false);
    r.Fd(QStringLiteral("daus_docu_02"), sDocu02, 2, 1, false);
    r.Fd(QStringLiteral("daus_docu_03"), sDocu03, 2, 1, false);
    r.Fd(QStringLiteral("daus_endereco"), sEndereco, 2, 1, false);
    r.Fd(QStringLiteral("daus_bairro"), sBairro, 2, 1, false);
    r.Fd(QStringLiteral("daus_Cidade"), sCidade, 2, 1, false);
    r.Fd(QStringLiteral("daus_uf"), sUF, 2, 1, false);
    r.Fd(QStringLiteral("daus_pais"), sPais, 2, 1, false);
    r.Fd(QStringLiteral("daus_cep"), sCEP, 2, 1, false);
    r.Fd(QStringLiteral("daus_telefone"), sTelefone, 2, 1, false);
    r.Fd(QStringLiteral("daus_fax"), sFax, 2, 1, false);
    r.Fd(QStringLiteral("daus_email"), sEmail, 2, 1, false);
    r.Fd(QStringLiteral("daus_internet"), sInternet, 2, 1, false);
    r.CreateSQL();
    if (!Database.sqlExec(r.Sql())) {
        Database.SetTransation(3);
        return false;
    }
    // The new data is kept only together with the logo the user chose.
    if (!TrimEspacos(sFileNameLogo).isEmpty() &&
        !Database.SaveBinary(QStringLiteral("dadosusuario"), QString(),
                             QStringLiteral("daus_logotipo"), sFileNameLogo)) {
        Database.SetTransation(3);
        return false;
    }
    if (!Database.SetTransation(2)) {
        Database.SetTransation(3);
        return false;
    }
    return true;
}

// Empties the study's table, then fills it from the row with key 1 of the models database. The
// transaction is on the study only, as the models database is just read.
bool cls_Zuv::ReplicaDadosUsuario() {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return false;
    cls_Database& estudo = *gEstudo->Database;
    if (!estudo.SetTransation(1))
        return false;
    // Returns false itself, so each failing step can end the transaction and leave the method in
    // one statement.
    auto fail = [&]() {
        estudo.SetTransation(3);
        return false;
    };
    if (!estudo.sqlExec(QStringLiteral("DELETE * FROM DadosUsuario ")))
        return fail();
    Recordset rst;
    if (!Database.OpenRst(rst, QStringLiteral("SELECT * FROM DadosUsuario WHERE daus_pkey = 1"))) {
        // No user data to copy: the study keeps an empty table.
        estudo.SetTransation(2);
        return false;
    }

    Cls_Record& r = estudo.Record;
    r.AddNew(QStringLiteral("DadosUsuario"));
    r.Fd(QStringLiteral("daus_pkey"), rst->value(QStringLiteral("daus_pkey")), 3, 1, false);
    static const char* const kTextos1[] = {"daus_nome", "daus_docu_01", "daus_docu_02",
                                           "daus_docu_03", "daus_alia"};
    for (const char* campo : kTextos1)
        r.Fd(QLatin1String(campo), CStr(rst->value(QLatin1String(campo))), 2, 1, false);
    r.Fd(QStringLiteral("daus_isente"), rst->value(QStringLiteral("daus_isente")), 1, 1, false);
    static const char* const kTextos2[] = {
        "daus_endereco", "daus_bairro",   "daus_cidade", "daus_uf",    "daus_pais",
        "daus_cep",      "daus_telefone", "daus_fax",    "daus_email", "daus_internet"};
    for (const char* campo : kTextos2)
        r.Fd(QLatin1String(campo), CStr(rst->value(QLatin1String(campo))), 2, 1, false);
    r.CreateSQL();
    if (!estudo.sqlExec(r.Sql()))
        return fail();

    // No logo in the models database leaves the study's logo empty.
    QString logo;
    // The logo travels from one database to the other through a file: GetBinaryFile puts the bytes
    // in one and SaveBinary reads it back by name.
    const bool temLogo = Database.GetBinaryFile(rst->value(QStringLiteral("daus_logotipo")), logo);
    rst->close();
    const bool gravou =
        estudo.SaveBinary(QStringLiteral("DadosUsuario"), QString(),
                          QStringLiteral("daus_Logotipo"), temLogo ? logo : QString());
    // The file served only this copy, so it is removed before the result is looked at, whether or
    // not the save worked.
    if (temLogo)
        QFile::remove(logo);
    if (!gravou)
        return fail();
    if (!estudo.SetTransation(2))
        return fail();
    return true;
}

// Shows the program's own text for the number together with the description received, and returns
// only when the user closes the window.
void cls_Zuv::ShowError(int iNumber, const QString& sDescription) {
    frmExibeErros form;
    form.ErrDesc = MensagemCodigoErro(iNumber);
    form.VBErrDesc = sDescription;
    zk::ui::ShowModal(form);
}
